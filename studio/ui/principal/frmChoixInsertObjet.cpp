/*
 * Asks whether to insert a new object of a chosen kind or an existing one, and returns the result
 * of the insertion. Inserer opens a dialog for one use; Ouvrir stores the line, connections, table
 * and page, resets the choice and blocks in exec(). The buttons then end it: valider calls
 * InsertionObjet and stores its result, reject stores -1. One index serves the list of kinds,
 * OptionImage and m_choix alike.
 */
#include "studio/ui/principal/frmChoixInsertObjet.h"

#include "platform/files/ProgramFolder.h"
#include "platform/ui/FenetreOuvrante.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"
#include "platform/ui/Sablier.h"
#include "studio/site/InsertionObjet.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPixmap>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Runs during static initialisation and registers only a maker; the dialog itself, a widget,
// cannot be built before the QApplication exists.
[[maybe_unused]] const bool frmChoixInsertObjetDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frmChoixInsertObjet"), [] { return new frmChoixInsertObjet; });
} // namespace

frmChoixInsertObjet::frmChoixInsertObjet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmChoixInsertObjet"), this);
    setWindowTitle(QStringLiteral("Insertion d'un objet"));
    auto* colonne = new QVBoxLayout(this);
    // As large as its options and captions need, and not resizable.
    colonne->setSizeConstraint(QLayout::SetFixedSize);
    ChoixNouvObjet[0] = new QRadioButton(QStringLiteral("Créer un nouvel objet"), this);
    ChoixNouvObjet[0]->setObjectName(QStringLiteral("ChoixNouvObjet0"));
    ChoixNouvObjet[0]->setChecked(true);
    colonne->addWidget(ChoixNouvObjet[0]);

    // The kinds' buttons are children of this group, so they exclude one another apart from the
    // two ChoixNouvObjet buttons, which are children of the dialog.
    ListeObjet = new QGroupBox(QStringLiteral("Objets "), this);
    ListeObjet->setObjectName(QStringLiteral("ListeObjet"));
    auto* grille = new QGridLayout(ListeObjet);
    const QVector<InsertionObjet::Genre>& genres = InsertionObjet::Genres();
    for (int i = 0; i < genres.size(); ++i) {
        auto* option = new QRadioButton(genres[i].libelle, ListeObjet);
        option->setObjectName(QStringLiteral("OptionImage%1").arg(i));
        const QPixmap image(ProgramFolder::Fichier(QStringLiteral("bmp/objets/") + genres[i].image));
        // Without its picture the option shows its caption alone.
        if (!image.isNull()) {
            option->setIcon(image);
            option->setIconSize(QSize(16, 16));
        }
        // rangee counts from 1, the grid's rows from 0.
        grille->addWidget(option, genres[i].rangee - 1, genres[i].colonne);
        OptionImage.append(option);
        // setChecked does not raise clicked, so a choice made by the code does not reach m_choix
        // this way; showEvent reads it instead.
        connect(option, &QRadioButton::clicked, this, [this, i] { m_choix = i; });
    }
    OptionImage[0]->setChecked(true);
    colonne->addWidget(ListeObjet);

    ChoixNouvObjet[1] = new QRadioButton(QStringLiteral("Insérer un objet existant"), this);
    ChoixNouvObjet[1]->setObjectName(QStringLiteral("ChoixNouvObjet1"));
    colonne->addWidget(ChoixNouvObjet[1]);

    colonne->addLayout(OutilsFenetre::PiedDialogue(this, CommandValider, CommandAnnuler));

    connect(ChoixNouvObjet[0], &QRadioButton::clicked, this, [this] { choisirExistant(false); });
    connect(ChoixNouvObjet[1], &QRadioButton::clicked, this, [this] { choisirExistant(true); });
    connect(CommandValider, &QToolButton::clicked, this, [this] { OutilsFenetre::Executer([this] { valider(); }); });
    connect(CommandAnnuler, &QToolButton::clicked, this, &frmChoixInsertObjet::reject);
}

int32_t frmChoixInsertObjet::Ouvrir(int32_t numligne, Connexion* con, Connexion* conweb, int32_t numTable,
                                    int32_t numpage)
{
    m_numligne = numligne;
    m_con = con;
    m_conweb = conweb;
    m_numTable = numTable;
    m_numpage = numpage;
    m_choix = 0;
    // Stands until valider stores a result, so a cancelled dialog returns -1.
    m_resultat = -1;
    // Only the kinds the program can make are offered; the first of them is chosen when the
    // image is not.
    for (int i = 0; i < OptionImage.size(); ++i)
        OptionImage[i]->setEnabled(InsertionObjet::Disponible(i));
    // With kinds 0 and 1 unavailable and kind 2 available, option 2 gets checked here.
    if (!OptionImage[0]->isEnabled()) {
        for (QRadioButton* option : OptionImage)
            if (option->isEnabled()) {
                option->setChecked(true);
                break;
            }
    }
    exec();
    return m_resultat;
}

int32_t frmChoixInsertObjet::Inserer(int32_t numligne, Connexion* con, Connexion* conweb, int32_t numTable,
                                     int32_t numpage, QWidget* parent)
{
    frmChoixInsertObjet fenetre(parent ? parent : FenetreOuvrante());
    return fenetre.Ouvrir(numligne, con, conweb, numTable, numpage);
}

void frmChoixInsertObjet::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    // Brings m_choix in line with the checked option, which Ouvrir may have moved off 0 after
    // resetting it.
    for (int i = 0; i < OptionImage.size(); ++i)
        if (OptionImage[i]->isChecked()) {
            m_choix = i;
            break;
        }
}

void frmChoixInsertObjet::choisirExistant(bool existant)
{
    ListeObjet->setEnabled(!existant);
    // Each option is set again by itself, so that coming back to a new object does not enable a
    // kind that is unavailable. The checked kind and m_choix are kept.
    for (int i = 0; i < OptionImage.size(); ++i)
        OptionImage[i]->setEnabled(!existant && InsertionObjet::Disponible(i));
}

void frmChoixInsertObjet::valider()
{
    Sablier sablier;
    if (ChoixNouvObjet[0]->isChecked())
        m_resultat = InsertionObjet::NouvelObjet(m_choix, m_numligne, m_con, m_conweb, m_numTable, m_numpage);
    else
        m_resultat = InsertionObjet::ObjetExistant(m_numligne, m_con, m_conweb, m_numTable);
    // The result is stored before this, because hiding ends the exec() loop in Ouvrir, which then
    // returns m_resultat.
    hide();
    done(Accepted);
}

void frmChoixInsertObjet::reject()
{
    // Also reached by the Escape key, which QDialog turns into reject().
    m_resultat = -1;
    QDialog::reject();
}
