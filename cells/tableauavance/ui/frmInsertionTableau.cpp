/*
 * Asks for the name and the numbers of rows and columns of a new table. Ouvrir runs the one shared
 * dialog modally and reads the answers when it closes. Each number has a text box and a pair of
 * arrows that update one another: typing passes through corrigerNombre, and the arrows write back
 * to the box. compte then settles the final figure between 1 and 10, even if the box was left
 * empty.
 */
#include "cells/tableauavance/ui/frmInsertionTableau.h"

#include "cells/ui/FlechesHautBas.h"
#include "platform/base/Twips.h"
#include "platform/ui/OutilsFenetre.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

frmInsertionTableau& frmInsertionTableau::Instance()
{
    static frmInsertionTableau* dialogue = new frmInsertionTableau;
    return *dialogue;
}

frmInsertionTableau::frmInsertionTableau(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmInsertionTableau"));
    setWindowTitle(QStringLiteral("Ajout d'un tableau"));
    auto* colonne = new QVBoxLayout(this);
    colonne->setSizeConstraint(QLayout::SetFixedSize);

    Initialisation = new QGroupBox(QStringLiteral("Initialisation"), this);
    Initialisation->setObjectName(QStringLiteral("Initialisation"));
    Initialisation->setMinimumWidth(Twips::EnPixels(5325) - 24);
    auto* grille = new QGridLayout(Initialisation);
    NomTab = new QLineEdit(Initialisation);
    NomTab->setObjectName(QStringLiteral("NomTab"));
    grille->addWidget(new QLabel(QStringLiteral("Nom du tableau"), Initialisation), 0, 0);
    grille->addWidget(NomTab, 0, 1, 1, 3);

    const auto boiteNombre = [this](const char* nom) {
        // The starting text matches the arrows' starting value of 2, as no signal has yet linked
        // them.
        auto* boite = new QLineEdit(QStringLiteral("2"), Initialisation);
        boite->setObjectName(QLatin1String(nom));
        boite->setAlignment(Qt::AlignCenter);
        boite->setFixedWidth(40);
        return boite;
    };
    nombrelignes = boiteNombre("nombrelignes");
    UpDownLigne = new FlechesHautBas(0, 10, 1, 2, Initialisation);
    UpDownLigne->setObjectName(QStringLiteral("UpDownLigne"));
    nombrecolonnes = boiteNombre("nombrecolonnes");
    UpDownColonne = new FlechesHautBas(0, 10, 1, 2, Initialisation);
    UpDownColonne->setObjectName(QStringLiteral("UpDownColonne"));
    grille->addWidget(new QLabel(QStringLiteral("Nombre de lignes"), Initialisation), 1, 0);
    grille->addLayout(UpDownLigne->Accoler(nombrelignes), 1, 1, 1, 2);
    grille->addWidget(new QLabel(QStringLiteral("Nombre de colonnes"), Initialisation), 2, 0);
    grille->addLayout(UpDownColonne->Accoler(nombrecolonnes), 2, 1, 1, 2);
    grille->setColumnStretch(3, 1);
    colonne->addWidget(Initialisation);
    colonne->addLayout(OutilsFenetre::PiedDialogue(this, CommandValider, CommandAnnuler));

    // The two connections do not loop: typing 7 sets the arrows to 7, which write "7" again, and
    // an unchanged text emits no signal.
    for (auto [boite, hautBas] : {std::pair{nombrelignes, UpDownLigne}, std::pair{nombrecolonnes, UpDownColonne}}) {
        connect(boite, &QLineEdit::textChanged, this, [boite, hautBas] { corrigerNombre(boite, hautBas); });
        connect(hautBas, &QSpinBox::valueChanged, this, [boite](int valeur) { boite->setText(QString::number(valeur)); });
    }
    connect(CommandValider, &QToolButton::clicked, this, [this] {
        m_resultat = 1;
        done(Accepted);
    });
    connect(CommandAnnuler, &QToolButton::clicked, this, &QDialog::reject);
}

// Empty text is left alone so the user can clear the box and type. Text that is no number or
// exceeds 10 gives way to the arrows' value: typing "1" then "2" makes "12", which goes back to
// "1".
void frmInsertionTableau::corrigerNombre(QLineEdit* boite, FlechesHautBas* hautBas)
{
    const QString texte = boite->text();
    if (texte.isEmpty())
        return;
    bool nombre = false;
    const double valeur = texte.trimmed().toDouble(&nombre);
    if (!nombre || valeur > 10) {
        boite->setText(QString::number(hautBas->value()));
    } else if (valeur < 1) {
        // An arrow step down to 0 also arrives here through the box, and springs back to 1.
        boite->setText(QStringLiteral("1"));
        hautBas->setValue(1);
    } else {
        // Decimals are cut: 3.7 sets the arrows to 3. If they were already at 3, the box keeps
        // "3.7"; compte then cannot read a whole number and returns the arrows' 3.
        hautBas->setValue(int(valeur));
    }
}

int32_t frmInsertionTableau::compte(const QLineEdit* boite, const FlechesHautBas* hautBas)
{
    bool nombre = false;
    const int valeur = boite->text().trimmed().toInt(&nombre);
    if (nombre && valeur >= 1 && valeur <= 10)
        return valeur;
    // An empty box (or one the arrows took to 0) counts its up-down, at least 1.
    return qBound(1, hautBas->value(), 10);
}

void frmInsertionTableau::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    // The dialog is reused, so the focus is put back on the name at each showing.
    NomTab->setFocus();
}

// nom goes in as the proposed name and comes back as typed, on cancel too. The counts are not
// reset, so they start from those of the previous opening.
int32_t frmInsertionTableau::Ouvrir(int32_t& nblignes, int32_t& nbcolonnes, QString& nom)
{
    m_resultat = 0;
    NomTab->setText(nom);
    exec();
    nbcolonnes = compte(nombrecolonnes, UpDownColonne);
    nblignes = compte(nombrelignes, UpDownLigne);
    nom = NomTab->text();
    return m_resultat;
}
