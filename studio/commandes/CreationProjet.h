#pragma once

#include "platform/db/Connexion.h"
#include "studio/project/InfoProjet.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class clsRecentlyUsedList;

// A new project made from a name and a parent folder, and the structure model put into it: the
// work of the new-project wizard, usable without a window. The object owns the two connections
// the work is done on (the project database and VezuzIde.mdb) from the creation until Terminer.
//
//   CreationProjet creation;
//   QString nom = "Mon site";
//   if (creation.CreerProjet(nom, CreationProjet::DossierParDefaut())) {
//       creation.ChargerModelesRubrique();
//       creation.AppliquerModeleRubrique(2);
//       const QString fichier = creation.Terminer(); // ".../Mon site/Mon site.ovx"
//   }
class CreationProjet
{
public:
    // Refusals shown by CreerProjet (the first with title "Attention", the second "Erreur").
    static inline const QString MessageSaisie =
        QStringLiteral("Pas de nom de projet ou répertoire incorrect\r\nVérifiez vos saisies !");
    static inline const QString MessageProjetExistant = QStringLiteral("Le projet existe déjà !");
    // Opening words of the message that reports a creation that failed after its checks.
    static inline const QString MessageEchec = QStringLiteral("Le projet n'a pas pu être créé :");

    static inline const QString ScriptProjet = QStringLiteral("\\cfg\\OrvaneBase.dat");
    static inline const QString ScriptVezuzIde = QStringLiteral("\\VezuzIde\\VezuzIde.dat");

    // Where projects go unless the user picks another folder: "Projets OrvaneStudio" in the
    // user's home folder, ending with '/'.
    static QString DossierParDefaut();

    // The name as a file name: "'", '"', '/', '\', ':', '*', '?', '<', '>', '|' and control
    // characters become '_', then blanks and dots are trimmed from both ends.
    static QString NettoyerNom(const QString& nom);

    CreationProjet();
    ~CreationProjet();
    CreationProjet(const CreationProjet&) = delete;
    CreationProjet& operator=(const CreationProjet&) = delete;

    // Makes the project `nomProjet` in the folder `cheminCreation` (made with its missing
    // parents): folders, project file, both databases, first rows and default data; then the
    // settings OptionGen, EcranDem and sauvegarde and the recent list (`projetsRecents`, or the
    // stored list when null). The cleaned name is written back into `nomProjet`.
    // Refuses, with its message and nothing made, an empty name or folder, a name that cleans to
    // nothing, "." or "..", or "VezuzIde" in any case, and a project folder that exists. A failure
    // after those checks is shown with its cause, and everything made is removed, settings and
    // recent list left as they were. True when the project was made; the project connection
    // then holds an open transaction, and so does the VezuzIde one.
    bool CreerProjet(QString& nomProjet, const QString& cheminCreation, clsRecentlyUsedList* projetsRecents = nullptr);

    // Refusal of the quick creation (title "Attention").
    static inline const QString MessageSaisieRapide =
        QStringLiteral("Pas de nom de projet ou de chemin\r\nVérifiez vos saisies !");
    // The smaller project of the one-window dialog, in the existing folder `cheminCreation`: the
    // project database only, three categories ("Accueil", "Autres pages", "Contacts") with their
    // home pages, the site with the separator "|", and the page type `typePage` (a type row and
    // its Objet row) unless it is "Standard". Same name cleaning, refusals and clean-up after a
    // failure as CreerProjet. The settings and the recent list stay as they were, and the
    // connection is committed and closed before it returns: CheminResultat() is the project file.
    bool CreerProjetRapide(QString& nomProjet, const QString& cheminCreation, const QString& typePage,
                           int32_t positionType);

    bool Cree() const { return m_cree; }
    // The project file, empty until a creation succeeded.
    const QString& CheminResultat() const { return m_cheminResultat; }
    QString DossierProjet() const;
    // The project record written into the project file.
    const InfoProjet& Projet() const { return m_projet; }

    Connexion& Con() { return m_con; }
    // Null when the program folder has no VezuzIde script.
    Connexion* ConVezuzIde() { return m_conVezuzIde.get(); }

    // The structure models' names in number order; kept for AfficherModeleRubrique.
    QStringList ChargerModelesRubrique();

    // The preview of a model: a root named after entry numero - 1 of the last list loaded, then
    // "Accueil" and the model's categories. Keys as the tree shows them: "racine", "tyAccueil",
    // "ty" + category.
    struct Noeud {
        QString Cle;
        QString Texte;
    };
    struct ArbreModele {
        Noeud Racine;
        QList<Noeud> Enfants;
    };
    ArbreModele AfficherModeleRubrique(int32_t numero);

    // Adds a category for each item of model numero (numbered and placed after the existing
    // ones) with its hidden home page "$" + label, then has the category buttons drawn again.
    void AppliquerModeleRubrique(int32_t numero);
    // Removes what AppliquerModeleRubrique added: every category but "Accueil" and "Autres pages",
    // and every page of another category.
    void DefaireModeleRubrique();

    // Ends the work: empties the new project's donnees/temp, commits and closes both
    // connections, every failure ignored. Returns the project file, empty when none was made.
    QString Terminer();

    // Undoes what CreerProjet made, for a project the user left unfinished: both connections
    // rolled back and closed, the folders it made removed, the settings and the recent list
    // (stored, and `projetsRecents` when given) as they were before. Nothing when no project
    // was made. Terminer then returns empty text.
    void Abandonner();

private:
    bool verifierSaisie(QString& nomProjet, const QString& cheminCreation, const QString& messageSaisie,
                        QString& dossier, QString& nom) const;
    void abandonner(const QString& cause);
    void creer(const QString& dossier, const QString& nom);
    void creerLignes(const QString& nom);
    void nettoyerTemp() const;
    void fermerConnexions(bool valider);

    Connexion m_con;
    std::unique_ptr<Connexion> m_conVezuzIde;
    InfoProjet m_projet;
    QString m_cheminResultat;
    QString m_dossierProjet;
    QStringList m_modeles;
    // What Abandonner runs: set by a successful CreerProjet.
    std::function<void()> m_defaire;
    bool m_cree = false;
    bool m_rapide = false;
    QString m_typePage;
    int32_t m_positionType = 0;
};
