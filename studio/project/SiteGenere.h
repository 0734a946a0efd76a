#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The generated site as a whole. The generation folder is the transfer's outbox: it holds what was
// generated and not sent yet, while the files that transfers took out of it are kept beside it,
// "_OrvaneTrans" giving "_OrvaneTrans_envoye" (the site as sent). Whoever asks what the site holds
// (a folder's index page, the home page's first page and the files it includes) asks here, never
// the outbox alone: the outbox's file when it holds one, else the kept one.
// The kept copy belongs to the generation mode it was generated in, which a note beside it
// ("_OrvaneTrans_envoye.txt") records with the files that left the site when the mode changed: a
// run in another mode reads the outbox alone, and at its end the kept files that it did not write
// leave the site (Noter). Those files are taken off every destination by the transfers, which is
// why the note keeps them until a later run writes them again.
class SiteGenere
{
public:
    // The site that a run in `optionsGener` ("Statique", "Statique_ssl", "Dynamique") reads.
    SiteGenere(const QString& dossierGeneration, const QString& optionsGener);

    // The generation folder, the outbox.
    QString Dossier() const { return m_dossier; }

    // The path of the site's file `relatif` ("pages/0.html"): in the outbox, else in the kept copy
    // when it belongs to the run's mode and the file has not left the site; empty when neither
    // holds it. Names are found without regard to case, as Chemin::Resoudre finds them.
    QString Fichier(const QString& relatif) const;
    bool Existe(const QString& relatif) const { return !Fichier(relatif).isEmpty(); }
    // Whether the kept copy belongs to the run's mode: true before any note, so that a site kept
    // by an earlier version stays as it is.
    bool CopieDuMode() const { return m_copieDuMode; }

    // The copy kept beside `dossierGeneration`.
    static QString DossierEnvoye(const QString& dossierGeneration);
    // Paths under the site's folder, sorted, of the files that left the site with a change of
    // mode and that no later run wrote again.
    static QStringList Partis(const QString& dossierGeneration);

    // At the end of a run in `optionsGener`, once its files are in the outbox: a run in a mode
    // other than the kept copy's makes every kept file that it did not write leave the site (but
    // the folders' guards and the records' files of "fichiers", which stay for what else those
    // folders hold); what the run wrote is part of the site again. The note is written first,
    // then the files that left are removed from the kept copy. Raises Erreur when the note cannot
    // be written.
    static void Noter(const QString& dossierGeneration, const QString& optionsGener);

private:
    QString m_dossier;
    bool m_copieDuMode = true;
    QSet<QString> m_partis;
};
