/*
 * Lets the user pick one of the project's model lines in a modal dialog and hands back its number.
 * Ouvrir resets the result, refills the list from the database and blocks until the dialog closes.
 * The validate button turns the text shown into the number stored with the matching item, and
 * Ouvrir returns it.
 */
#include "studio/ui/site/frmChoixModeleObjet.h"

#include "platform/base/Twips.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/RegistreFenetres.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QToolButton>

namespace {
// Runs when the program's static objects are built, so the window can be created by name; the
// constant itself is never read.
[[maybe_unused]] const bool frmChoixModeleObjetDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("frmChoixModeleObjet"), [] { return new frmChoixModeleObjet; });
}

frmChoixModeleObjet::frmChoixModeleObjet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmChoixModeleObjet"), this);
    setWindowTitle(QStringLiteral("Choisissez un modèle"));
    resize(Twips::EnPixels(4575), Twips::EnPixels(960));
    auto* ligne = new QHBoxLayout(this);
    listeligne = new QComboBox(this);
    listeligne->setObjectName(QStringLiteral("listeligne"));
    listeligne->setEditable(true);
    // Without this, pressing Enter on a typed text would add it to the list as an item with no
    // line number.
    listeligne->setInsertPolicy(QComboBox::NoInsert);
    ligne->addWidget(listeligne, 1);
    cmdValider = OutilsFenetre::BoutonImage("cmdValider", QStyle::SP_DialogOkButton, QStringLiteral("Valider"), this);
    cmdAnnuler = OutilsFenetre::BoutonImage("cmdAnnuler", QStyle::SP_DialogCancelButton, QStringLiteral("Annuler"), this);
    ligne->addWidget(cmdValider);
    ligne->addWidget(cmdAnnuler);

    connect(cmdValider, &QToolButton::clicked, this, [this] {
        // A typed text that names no item chooses nothing.
        const int index = listeligne->findText(listeligne->currentText());
        m_resultat = index >= 0 ? listeligne->itemData(index).toInt() : -1;
        accept();
    });
    connect(cmdAnnuler, &QToolButton::clicked, this, &QDialog::reject);
}

int32_t frmChoixModeleObjet::Ouvrir(Connexion& con, int32_t numero)
{
    m_con = &con;
    m_numero = numero;
    // Set before each opening, as the window is reused and the cancel button does not touch the
    // result.
    m_resultat = -1;
    listeligne->clear();
    OutilsFenetre::Executer([&] {
        Recordset rs;
        rs.Open(QStringLiteral("Select NumLigne, NomLigne, ModeleContenuLigne from ligne where modelecontenuligne > 0"),
                m_con);
        for (; !rs.Eof(); rs.MoveNext()) {
            // 1 is a model without content; any other value the query lets through counts as one
            // with content.
            const QString genre = rs.Entier("ModeleContenuLigne", 0) == 1 ? QStringLiteral(" (Modèle sans contenu)")
                                                                         : QStringLiteral(" (Modèle avec contenu)");
            listeligne->addItem(rs.Texte("NomLigne") + genre, rs.Entier("NumLigne", -1));
        }
    });
    if (listeligne->count() > 0)
        listeligne->setCurrentIndex(0);
    exec();
    return m_resultat;
}
