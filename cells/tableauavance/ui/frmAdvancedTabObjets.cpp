// The objects of the cells: adding a new or an existing object, opening it in the object
// manager, copying, cutting, pasting, taking it out of the cell and renaming it.
#include "cells/GestionnaireObjets.h"
#include "cells/RegistreObjets.h"
#include "cells/Tessera.h"
#include "cells/tableauavance/WebAdvancedTab.h"
#include "cells/tableauavance/ui/frmAdvancedTab.h"
#include "cells/ui/FrmChoixnouvObjet.h"
#include "platform/db/Connexion.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The entry after its content: alignments, colour and span; a new cell's look for an empty entry.
QString reste(const QString& entree)
{
    // The text starts with its comma, so callers can put it straight after a new content. From
    // "rien,top,left,#FF0000" the part returned is ",top,left,#FF0000".
    if (entree.isEmpty())
        return QStringLiteral(",middle,center,#######");
    const qsizetype virgule = entree.indexOf(QLatin1Char(','));
    // An entry that is content alone has no look to hand on and gives an empty text.
    return virgule < 0 ? QString() : entree.mid(virgule);
}

// Clears the filling flag however the command ends.
class DrapeauRemplissage
{
public:
    // While the flag is up, handlers such as NomObjet_Change return at once, so a text set by the
    // code isn't taken for the user's typing.
    explicit DrapeauRemplissage(bool& drapeau) : m_drapeau(drapeau) { m_drapeau = true; }
    // The flag falls to false rather than back to its former value. Two of these must not be
    // nested, or the inner one would end the outer one's protection early.
    ~DrapeauRemplissage() { m_drapeau = false; }
    DrapeauRemplissage(const DrapeauRemplissage&) = delete;
    DrapeauRemplissage& operator=(const DrapeauRemplissage&) = delete;

private:
    // Held by reference, so the flag has to outlive this object.
    bool& m_drapeau;
};

} // namespace

// Reads the entry of the cell where the selection begins, which is the one the object commands and
// the cell panel work on.
QString frmAdvancedTab::entreePremiere() const
{
    return m_selectionne->GetMatrices(m_selectionne->lseldeb, m_selectionne->cseldeb);
}

void frmAdvancedTab::PlacerObjetCase(const QString& type, int32_t num)
{
    WebAdvancedTab& T = *m_selectionne;
    // The old entry is read while the argument is built, before SetMatrices replaces it. The cell
    // thus keeps its alignments, colour and span and changes only its content.
    T.SetMatrices(T.lseldeb, T.cseldeb, EntreeCellule::Objet(type, num) + reste(entreePremiere()));
}

void frmAdvancedTab::SupprimerObjet(const QString& type, int32_t num)
{
    // A cell without a row: its deletion deletes nothing.
    Tessera cellule;
    cellule.TypeObjetCase = type;
    cellule.NumObjetCase = num;
    cellule.supprimer();
}

// Puts an object in the selected cell, either an existing one or one created here. Each early
// return comes before PlacerObjetCase, so a cancelled or refused choice leaves the cell's entry as
// it was.
void frmAdvancedTab::CommandNouveau_Click()
{
    WebAdvancedTab& T = *m_selectionne;
    Connexion* con = T.ConnexionAdvancedTab;
    // Without a separate web connection, the main one serves for both.
    Connexion* web = T.ConnexionAdvancedTabWeb ? T.ConnexionAdvancedTabWeb : con;
    Tessera cellule;
    // Kept up until the end, because setting NomObjet below must not be handled as a renaming.
    DrapeauRemplissage remplissage(m_remplissage);

    FrmChoixnouvObjet choix(this);
    int32_t index = 0;
    const QString choisi = choix.Ouvrir(con, index, QString());
    if (choisi.isEmpty())
        return;

    QString type;
    int32_t num = -1;
    if (index == FrmChoixnouvObjet::IndexInsererExistant) {
        cellule.ConnexionCase = con;
        cellule.ConnexionCaseWeb = con;
        cellule.Initialiser(-1, con, con, true, -1);
        // The browsing row is only the window's means: once the choice is read it goes, or it
        // would hide its object from the unreferenced ones.
        if (cellule.numcase > 0)
            con->Execute(QStringLiteral("delete from Case where NumCase = ? and NumLigne = -1"), {cellule.numcase});
        // Tested after the deletion above, so that a window closed without a choice leaves no
        // browsing row behind either.
        if (cellule.NumObjetCase == -1)
            return;
        type = cellule.TypeObjetCase;
        num = cellule.NumObjetCase;
        // A cell holds only the eleven kinds it can draw, show and export.
        if (!GenresCellule::ParType(type))
            return;
    } else {
        // The list shows "Plan de site" while the registry knows the kind as "PlanSite"; other
        // choices serve as the type name unchanged.
        type = choisi == QLatin1String("Plan de site") ? QStringLiteral("PlanSite") : choisi;
        std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(type);
        if (!objet || !GenresCellule::ParType(type))
            return;
        // Initialiser receives -1 and returns the number under which the object is then opened and
        // later written in the cell.
        num = objet->Initialiser(con, web, -1);
        objet->Ouvrir(num, con, web);
        cellule.NumObjetCase = num;
        cellule.TypeObjetCase = type;
        cellule.CouleurFondCase = -1;
        cellule.ConnexionCase = con;
        if (GestionnaireObjets* gestionnaire = GestionnaireObjets::Courant())
            gestionnaire->Ouvrir(cellule, true, -1, -1);
        // A number of -1 after the manager has closed means there is no object to place.
        if (cellule.NumObjetCase == -1)
            return;
    }

    PlacerObjetCase(type, num);
    // The entry must already be written, as the drawing reads the cell's alignments and span from
    // it. ParType can't be null here: both branches above have checked the type.
    DessineObjetCase(T, T.lseldeb, T.cseldeb, GenresCellule::ParType(type)->icone);
    NomObjet->setText(RechercheNom(type, num));
    CommandNouveau->setEnabled(false);
    CommandColler->setEnabled(false);
    boutonsAvecObjet(true);
}

void frmAdvancedTab::CommandModifier_Click()
{
    DrapeauRemplissage remplissage(m_remplissage);
    const QString entree = entreePremiere();
    // Only an entry that names an object: "<" found after its 7th character.
    const qsizetype chevron = entree.indexOf(QLatin1Char('<'), 6);
    // Positions count from 0 and the search starts at 6. None found gives -1, which stops here
    // just as 6 does; from 7 on the entry is opened.
    if (chevron <= 6)
        return;
    const EntreeCellule e = EntreeCellule::Lire(entree);
    Tessera cellule;
    cellule.TypeObjetCase = e.objet.type;
    cellule.NumObjetCase = e.objet.numero;
    cellule.CouleurFondCase = -1;
    cellule.ConnexionCase = m_selectionne->ConnexionAdvancedTab;
    if (GestionnaireObjets* gestionnaire = GestionnaireObjets::Courant())
        gestionnaire->Ouvrir(cellule, true, -1, -1);
}

// Remembers only the object's type, number and connection. The duplicate is made at paste time by
// CommandColler_Click, so changes made to the object in between are part of it.
void frmAdvancedTab::CommandCopier_Click()
{
    DrapeauRemplissage remplissage(m_remplissage);
    const EntreeCellule e = EntreeCellule::Lire(entreePremiere());
    m_typePresse = e.objet.type;
    m_numPresse = e.objet.numero;
    m_connexionPresse = m_selectionne->ConnexionAdvancedTab;
    m_copie = true;
    m_coupe = false;
}

void frmAdvancedTab::CommandCouper_Click()
{
    {
        // The inner block lowers the flag before redessiner, which lets pending events run.
        DrapeauRemplissage remplissage(m_remplissage);
        const QString entree = entreePremiere();
        const EntreeCellule e = EntreeCellule::Lire(entree);
        m_typePresse = e.objet.type;
        m_numPresse = e.objet.numero;
        m_connexionPresse = m_selectionne->ConnexionAdvancedTab;
        m_coupe = true;
        m_copie = false;
        // Only the reference leaves the cell, which keeps its look; the object itself isn't
        // deleted, since a paste will refer to it again. Its type and number had to be saved
        // first.
        m_selectionne->SetMatrices(m_selectionne->lseldeb, m_selectionne->cseldeb,
                                   QStringLiteral("rien") + reste(entree));
        boutonsAvecObjet(false);
        CommandNouveau->setEnabled(true);
        cmdInsertionTableau->setEnabled(true);
        CommandColler->setEnabled(true);
    }
    redessiner();
}

// The first paste after a cut puts back the very same object, and later ones make duplicates. If
// object 12 was cut, the first paste writes 12 and the second writes the number of a new copy of
// 12.
void frmAdvancedTab::CommandColler_Click()
{
    WebAdvancedTab& T = *m_selectionne;
    const QString suite = reste(entreePremiere());
    int32_t num = m_numPresse;
    if (m_coupe) {
        // The cut is used up by this paste. Switching to copy mode keeps two cells from sharing
        // one object.
        m_coupe = false;
        m_copie = true;
    } else if (m_copie) {
        ObjetsCellule objets(m_connexionPresse, T.ConnexionAdvancedTabWeb);
        ObjetPage* source = objets.Ouvrir(m_typePresse, m_numPresse);
        // A source that can't be opened, or a copy that can't be made, ends the command before the
        // cell is touched.
        if (!source)
            return;
        const std::unique_ptr<ObjetPage> copie = source->Copie(QString());
        if (!copie)
            return;
        num = copie->Numero();
    } else {
        return;
    }
    T.SetMatrices(T.lseldeb, T.cseldeb, EntreeCellule::Objet(m_typePresse, num) + suite);
    redessiner();
    {
        DrapeauRemplissage remplissage(m_remplissage);
        NomObjet->setText(RechercheNom(m_typePresse, num));
    }
    CommandNouveau->setEnabled(false);
    CommandColler->setEnabled(false);
    boutonsAvecObjet(true);
}

void frmAdvancedTab::CommandSupprimer_Click()
{
    WebAdvancedTab& T = *m_selectionne;
    // The entry is read before SuppObjet changes the cell, as it is the only place here that tells
    // which object to delete.
    const EntreeCellule e = EntreeCellule::Lire(entreePremiere());
    SupprimerObjet(e.objet.type, e.objet.numero);
    T.SuppObjet(T.lseldeb, T.cseldeb);
    redessiner();
    boutonsAvecObjet(false);
    CommandNouveau->setEnabled(true);
    cmdInsertionTableau->setEnabled(true);
    // Unlike after a cut, paste is not offered straight away; RemplirFrameCase decides again when
    // it next fills the panel.
    CommandColler->setEnabled(false);
    cmdSuppObj->setEnabled(false);
}

void frmAdvancedTab::NomObjet_Change()
{
    // Skips texts set by the code, and an emptied field too: while the user clears the name to
    // retype it, the object keeps its last one.
    if (m_remplissage || NomObjet->text().isEmpty())
        return;
    const EntreeCellule e = EntreeCellule::Lire(entreePremiere());
    // Without m_objets, or when the object can't be opened, the typed name is dropped.
    ObjetPage* objet = m_objets ? m_objets->Ouvrir(e.objet.type, e.objet.numero) : nullptr;
    if (!objet)
        return;
    objet->SetNom(NomObjet->text());
    objet->Enregistrer(false, false);
}
