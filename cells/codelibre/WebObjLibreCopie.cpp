// Copies of a free code, in its project or into another one, with folders and stored files.
#include "cells/codelibre/WebObjLibre.h"

#include "cells/FichiersTemporairesObjet.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace {

// The code with every marker of a file renumbered at once (so 5 -> 9 and 9 -> 12 do not mix).
QString renumeroterMarqueurs(const QString& code, const QHash<int32_t, int32_t>& numeros)
{
    static const QRegularExpression marqueur(QStringLiteral("<fi(\\d+)>"));
    QString resultat;
    qsizetype depuis = 0;
    for (auto it = marqueur.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        bool ok = false;
        const int32_t ancien = m.captured(1).toInt(&ok);
        if (!ok || !numeros.contains(ancien))
            continue;
        resultat += code.mid(depuis, m.capturedStart() - depuis) + Fichiers::MarqueurDe(numeros.value(ancien));
        depuis = m.capturedEnd();
    }
    return resultat + code.mid(depuis);
}

} // namespace

void WebObjLibre::CopierContenu(WebObjLibre& copie, const DestinationCopie& vers)
{
    // In a transfer the code and the stored files are read from the source project's folder.
    const QString cheminsource = vers.autreProjet && !vers.cheminprojet.isEmpty() ? vers.cheminprojet : m_cheminProjet;
    copie.codesrc = codesrc;
    if (vers.autreProjet) {
        const QString code = FichierCode(cheminsource);
        if (!code.isEmpty() && QFileInfo(code).size() > 0)
            copie.codesrc = FichierTexte::Lire(code);
    }
    const int32_t n = copie.NumObjLibre;
    copie.codebody = codebody;
    copie.Modif = Modif;
    copie.MustBeExported = true;

    // The folders under the copy's numbers: N_k becomes n_k.
    const auto renumeroter = [&](const QString& numrep) {
        const int32_t k = RepertoireFichier::Suffixe(numrep);
        return k > 0 ? QString::number(n) + QLatin1Char('_') + QString::number(k) : numrep;
    };
    copie.ListRep().Clear();
    for (const RepertoireFichier& rep : ListRep()) {
        const bool racine = rep.numrep == NumRacine();
        copie.ListRep().Add(renumeroter(rep.numrep), racine ? QStringLiteral("/objets/obj%1/").arg(n) : rep.nomrep,
                            renumeroter(rep.parent), n);
    }

    // The files come as new ones from the stored files of the source, under new numbers that
    // the code's markers follow.
    const QString dossierSource = FichiersTemporairesObjet::DossierDonnees(cheminsource);
    QHash<int32_t, int32_t> numeros;
    for (const Fichiers& f : ListFichiers()) {
        const QString chemin = f.Choisi() ? f.chemin : Chemin::Resoudre(dossierSource, f.chemin);
        if (!QFileInfo(chemin).isFile())
            continue;
        const int32_t numero = copie.NumeroNouveauFichier();
        copie.ListFichiers().Add(f.nomfichier, chemin, renumeroter(f.numrepdest), numero);
        numeros.insert(f.Numfichier, numero);
    }
    copie.codesrc = renumeroterMarqueurs(copie.codesrc, numeros);
    copie.Enregistrer(false, false);
}
