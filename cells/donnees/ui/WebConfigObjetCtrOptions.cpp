// The data-table object's editor: opening an object, reading its options string into the controls
// and writing it back.
#include "cells/donnees/ui/WebConfigObjetCtr.h"

#include "cells/donnees/LecteurOptions.h"
#include "cells/donnees/webConfigObjet.h"
#include "cells/ui/FlechesHautBas.h"
#include "platform/db/Recordset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// A StyleLienSuite box holding exactly this text makes lignesEtStyle write -1 in place of the
// object's style number, so whatever fills that box must use the same wording.
const QString Aucun = QStringLiteral("(Aucun)");

// Selects the entry whose item data is `valeur`, else the first one.
void selectionner(QComboBox* liste, int32_t valeur, bool trouve)
{
    // A value that could not be read, or that no entry carries, ends on the first entry. An empty
    // list is left without selection.
    const int index = trouve ? liste->findData(valeur) : -1;
    if (index >= 0)
        liste->setCurrentIndex(index);
    else if (liste->count() > 0)
        liste->setCurrentIndex(0);
}

} // namespace

// Common controls are filled first, then the frame of the object's kind, and the styles last. With
// a null object the controls keep what they showed, and AnalyseOptions and Valider do nothing.
void WebConfigObjetCtr::Ouvrir(webConfigObjet* n_webConfigObjet, ValidationTessera*)
{
    objet = n_webConfigObjet;
    if (!objet)
        return;
    // The flag covers the filling of the common controls only. It is lowered before the kind's own
    // frame is filled.
    m_chargement = true;
    NomConfigObjet->setText(objet->NomConfigObjet);

    // The check box shows whether the form has colours; setting it leaves both colours as stored.
    const bool fond = objet->CouleurFondForm >= 0;
    CheckFond->setChecked(fond);
    // This sets the colour boxes and buttons together, so it must precede the two setEnabled calls
    // below, which settle each box by its own colour: a form without background colour may still
    // have a border colour.
    activerCouleurs(fond);
    CouleurFondForm->setEnabled(fond);
    montrerCouleur(CouleurFondForm, fond ? objet->CouleurFondForm : 0xFFFFFF);
    const bool bordure = objet->CouleurBordure >= 0;
    CouleurBordure->setEnabled(bordure);
    // A negative colour means none: the box is then disabled and shows white, 0xFFFFFF, while the
    // object keeps its negative value.
    montrerCouleur(CouleurBordure, bordure ? objet->CouleurBordure : 0xFFFFFF);

    TailleBordure->setText(QString::number(objet->TailleBordure));
    {
        // The arrows step from the value shown.
        const QSignalBlocker silence(UpDownTailleb);
        UpDownTailleb->setValue(objet->TailleBordure);
    }

    const QString& type = objet->TypeConfigObjet;
    // All three frames are set at each opening, so the frame of the object edited before goes
    // away. A type equal to none of the four constants shows no frame.
    OptionsCatalogue->setVisible(type == webConfigObjet::Catalogue);
    FrameResult->setVisible(type == webConfigObjet::Recherche);
    frameSaisie->setVisible(type == webConfigObjet::Saisie || type == webConfigObjet::Modification);
    m_chargement = false;

    if (type == webConfigObjet::Catalogue) {
        ouvrirCatalogue();
    } else if (type == webConfigObjet::Recherche) {
        ouvrirTables(ComboModifGroupement, ListTypeProduits, ListTypeChoisis);
    } else if (type == webConfigObjet::Saisie || type == webConfigObjet::Modification) {
        frameSaisie->setTitle(type == webConfigObjet::Saisie ? QStringLiteral("Interface de saisie")
                                                             : QStringLiteral("Interface de modification"));
        ouvrirTables(ComboSaisieGroupement, ListTypeProduitsSaisie, ListTypeChoisisSaisie);
        // ouvrirPages selects the entry of PageRedirection, which the AnalyseOptions call inside
        // ouvrirTables has just read. In the other order it would select the page of the previous
        // object.
        ouvrirPages();
    }
    // The page-link style is part of the options string, so the styles can be shown only once
    // AnalyseOptions has put it into the object.
    AfficheStyles();
}

// Offers the tables whose numobjet is that of the edited object, then lets the options string pick
// the table and the criterion.
void WebConfigObjetCtr::ouvrirCatalogue()
{
    ComboCritere->clear();
    {
        // Filled with nothing selected: the options string chooses.
        const QSignalBlocker silence(ComboListeType);
        ComboListeType->clear();
        Recordset rs;
        rs.Open(QStringLiteral("Select * from [Table] where numobjet = ?"), objet->ConnexionConfigObjet,
                Recordset::LectureSeule, {objet->numobjet});
        for (; !rs.Eof(); rs.MoveNext())
            ComboListeType->addItem(rs.Texte("CodeTable"), rs.Entier("numtable", -1));
        // Adding the first entry selects it by itself. Going back to -1 makes even a later choice
        // of entry 0 a real change, which the combo box signals now that the blocker is about to
        // end.
        ComboListeType->setCurrentIndex(-1);
    }
    AnalyseOptions();
}

// Serves the search frame and the input and modification frame alike, each passing its own three
// lists.
void WebConfigObjetCtr::ouvrirTables(QComboBox* groupements, QListWidget* disponibles, QListWidget* choisies)
{
    disponibles->clear();
    choisies->clear();
    {
        const QSignalBlocker silence(groupements);
        groupements->clear();
        Recordset rs;
        rs.Open(QStringLiteral("Select * from groupement"), objet->ConnexionConfigObjet);
        for (; !rs.Eof(); rs.MoveNext())
            groupements->addItem(rs.Texte("codegroupement"), rs.Entier("NumGroupement", -1));
        groupements->setCurrentIndex(-1);
    }
    // Done outside the blocker and starting from -1, so that selecting the first grouping counts
    // as a change and is signalled.
    if (groupements->count() > 0)
        groupements->setCurrentIndex(0);
    // Must come before the loop below, which compares each table row with the TablesChoisies
    // filled here.
    AnalyseOptions();
    // The chosen tables in the order of their rows: each once, and none that no longer exists.
    Recordset rs;
    rs.Open(QStringLiteral("Select * from [Table] order by NumTable"), objet->ConnexionConfigObjet);
    for (; !rs.Eof(); rs.MoveNext()) {
        const int32_t numero = rs.Entier("NumTable", -1);
        // With "7;3;7;99;" read from the options and rows 3 and 7 in the base, the list shows 3
        // then 7, and the next Valider writes "3;7;".
        if (!webConfigObjet::EstDansCollection(numero, &TablesChoisies))
            continue;
        auto* entree = new QListWidgetItem(rs.Texte("CodeTable"), choisies);
        // ajouterTables writes this number back, not the text, so an entry placed in the list
        // without it would be saved as 0.
        entree->setData(Qt::UserRole, numero);
    }
}

void WebConfigObjetCtr::ouvrirPages()
{
    // Held to the end of the method, so neither the filling nor the final selection is signalled
    // as a choice of page.
    const QSignalBlocker silence(ComboPages);
    ComboPages->clear();
    // Every page but the record-detail pages of the data tables.
    Recordset rs;
    rs.Open(QStringLiteral("Select * from page where numpage not in (Select numpage from produits where numtable = -1)"),
            objet->ConnexionConfigObjet);
    for (; !rs.Eof(); rs.MoveNext()) {
        // A leading '$' marks the home page: "$Accueil" is listed as "Accueil (Page d'accueil)".
        const QString nom = rs.Texte("Nompage");
        ComboPages->addItem(nom.startsWith(QLatin1Char('$')) ? nom.mid(1) + QStringLiteral(" (Page d'accueil)") : nom,
                            rs.Entier("Numpage", -1));
    }
    // A page missing from the list gives -1 and leaves nothing selected. PageRedirection keeps its
    // number, and that is what Valider writes.
    ComboPages->setCurrentIndex(ComboPages->findData(PageRedirection));
}

// Reads the string from left to right with a single reader, so the order of the reads below is the
// format itself. For a modification form, "10;-1;pa4;3;7;" gives 10 lines per page, style -1,
// redirect page 4 and tables 3 and 7.
void WebConfigObjetCtr::AnalyseOptions()
{
    if (!objet)
        return;
    const QString& options = objet->OptionsConfigObjet;
    const QString& type = objet->TypeConfigObjet;
    LecteurOptions lecteur(options);

    // Lines per page and page-link style, or their defaults for the short forms.
    const auto lignesEtStyle = [&](bool formeCourte) {
        // A short form starts directly with what follows the paging, so the defaults are set and
        // the reader stays where it is.
        if (formeCourte) {
            objet->NbLignesPages = 10;
            Textnblignepages->setText(QStringLiteral("10"));
            UpDownlignepages->setValue(10);
            objet->StyleLienPagesSuite = -1;
            return;
        }
        int32_t lignes = 0;
        // When no number can be read, the object and both controls keep the line count they had.
        if (lecteur.Nombre(lignes)) {
            objet->NbLignesPages = lignes;
            Textnblignepages->setText(QString::number(lignes));
            const QSignalBlocker silence(UpDownlignepages);
            UpDownlignepages->setValue(lignes);
        }
        lecteur.Nombre(objet->StyleLienPagesSuite);
    };
    const auto tables = [&] {
        // Emptied first, otherwise the tables of the object opened before would be added to this
        // one's.
        TablesChoisies.clear();
        for (int32_t numero = 0; lecteur.ResteAuMoinsDeux() && lecteur.Nombre(numero);)
            TablesChoisies << numero;
    };

    if (type == webConfigObjet::Catalogue) {
        // "tout;" or "rien;5;3;" is a short form, whereas "10;-1;tout;" begins with "10;-" and has
        // its paging read first.
        const QString debut = options.left(4);
        lignesEtStyle(debut == QLatin1String("tout") || debut == QLatin1String("rien"));
        if (lecteur.CommencePar(QStringLiteral("tout"))) {
            OptionTout->setChecked(true);
            // setChecked does not emit clicked, so the handler is called by hand here and for
            // OptionDecouper below.
            OptionTout_Click();
            return;
        }
        OptionDecouper->setChecked(true);
        OptionDecouper_Click();
        // Five characters: "rien" and its semicolon. The table number and the criterion number
        // follow.
        lecteur.Avancer(5);
        int32_t table = 0;
        selectionner(ComboListeType, table, lecteur.Nombre(table));
        int32_t critere = 0;
        selectionner(ComboCritere, critere, lecteur.Nombre(critere));
    } else if (type == webConfigObjet::Recherche) {
        lignesEtStyle(lecteur.CommenceParPa());
        tables();
    } else if (type == webConfigObjet::Saisie) {
        // The input form has no paging part. Without a "pa" field the page stays at -1, rather
        // than the one of the previous object.
        PageRedirection = -1;
        if (lecteur.CommenceParPa()) {
            QString champ;
            lecteur.Champ(champ);
            // mid(2) drops the "pa": "pa4" gives 4. Text that is no number gives 0.
            PageRedirection = champ.mid(2).toInt();
        }
        tables();
    } else if (type == webConfigObjet::Modification) {
        // Both forms bring the reader to the "pa" field: "pa4;3;7;" is already there,
        // "10;-1;pa4;3;7;" once its two numbers are read.
        lignesEtStyle(lecteur.CommenceParPa());
        PageRedirection = -1;
        if (lecteur.CommencePar(QStringLiteral("pa"))) {
            QString champ;
            lecteur.Champ(champ);
            PageRedirection = champ.mid(2).toInt();
        }
        tables();
    }
}

QString WebConfigObjetCtr::lignesEtStyle() const
{
    // The boxes only decide between default and value; the numbers themselves come from the
    // object. 25 lines and style 8 give "25;8;", an empty box and no style give "10;-1;".
    QString options = Textnblignepages->text().isEmpty() ? QStringLiteral("10;")
                                                         : QString::number(objet->NbLignesPages) + QLatin1Char(';');
    options += StyleLienSuite->text() == Aucun ? QStringLiteral("-1;")
                                               : QString::number(objet->StyleLienPagesSuite) + QLatin1Char(';');
    return options;
}

bool WebConfigObjetCtr::ajouterTables(QString& options, const QListWidget* choisies)
{
    if (choisies->count() == 0)
        return false;
    // Entries 3 and 7 append "3;7;", in the order of the list.
    for (int i = 0; i < choisies->count(); ++i)
        options += QString::number(choisies->item(i)->data(Qt::UserRole).toInt()) + QLatin1Char(';');
    return true;
}

// Changes the object in memory only and does not call Enregistrer. An empty name stops before
// anything is written; a later stop leaves the old name in place.
int16_t WebConfigObjetCtr::Valider(bool)
{
    if (!objet)
        return 0;
    if (NomConfigObjet->text().isEmpty())
        return -2;

    // The options string, stored even when a stop leaves it half written.
    const QString& type = objet->TypeConfigObjet;
    // A reference: each assignment below goes straight into the object.
    QString& options = objet->OptionsConfigObjet;
    if (type == webConfigObjet::Catalogue) {
        options = lignesEtStyle();
        if (OptionTout->isChecked()) {
            options += QStringLiteral("tout;");
        } else if (ComboListeType->currentIndex() < 0) {
            options += QStringLiteral("rien");
            return 101;
        } else {
            // Table 5 without a criterion gives, after the paging, "rien;5;-1;".
            options += QStringLiteral("rien;") + QString::number(ComboListeType->currentData().toInt())
                       + QLatin1Char(';');
            options += ComboCritere->currentIndex() < 0
                           ? QStringLiteral("-1;")
                           : QString::number(ComboCritere->currentData().toInt()) + QLatin1Char(';');
        }
    } else if (type == webConfigObjet::Recherche) {
        options = lignesEtStyle();
        if (!ajouterTables(options, ListTypeChoisis))
            return -9;
    } else if (type == webConfigObjet::Saisie || type == webConfigObjet::Modification) {
        // No page is written as "pa0;", so the field is there in each string written for these two
        // kinds. The member changes too and stays at 0.
        if (PageRedirection == -1)
            PageRedirection = 0;
        options = type == webConfigObjet::Modification ? lignesEtStyle() : QString();
        options += QStringLiteral("pa") + QString::number(PageRedirection) + QLatin1Char(';');
        if (!ajouterTables(options, ListTypeChoisisSaisie))
            return -9;
    }

    objet->NomConfigObjet = nomUnique(NomConfigObjet->text());
    return 0;
}

// Each candidate costs one query. If one other object is called "Liste", the count of 1 gives
// "Liste_2", and "Liste_3" if that one is taken as well.
QString WebConfigObjetCtr::nomUnique(const QString& nom) const
{
    const auto homonymes = [this](const QString& candidat) {
        Recordset rs;
        // The object's own number is excluded, so validating again under an unchanged name adds no
        // suffix.
        rs.Open(QStringLiteral("select count(NumConfigObjet) as cpte FROM ConfigObjet where NomConfigObjet = ? AND "
                               "NumConfigObjet <> ?"),
                objet->ConnexionConfigObjet, Recordset::LectureSeule, {candidat, objet->NumConfigObjet});
        return rs.Eof() ? 0 : rs.Entier("cpte", 0);
    };
    const int32_t compte = homonymes(nom);
    if (compte == 0)
        return nom;
    // The suffix the count gives, raised while another object bears the name it makes.
    for (int32_t suffixe = compte + 1;; ++suffixe) {
        const QString candidat = nom + QLatin1Char('_') + QString::number(suffixe);
        if (homonymes(candidat) == 0)
            return candidat;
    }
}
