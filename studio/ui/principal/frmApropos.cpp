/*
 * Builds a small fixed-size box by hand and keeps at most one open through Afficher. The
 * constructor lays out picture, labels and button in a grid; Afficher creates the box or brings
 * the open one forward. Closing that box deletes it, which empties the pointer Afficher keeps, so
 * a later call builds a new one.
 */
#include "studio/ui/principal/frmApropos.h"

#include "platform/base/Twips.h"
#include "platform/ui/OutilsFenetre.h"
#include "studio/ui/principal/CommandesAide.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QStyle>
#include <QToolButton>

frmApropos::frmApropos(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmApropos"));
    setWindowTitle(QStringLiteral("À propos d'Orvane Studio"));
    // The sizes are in twips: at 15 to the pixel they give 496 by 156 pixels.
    setFixedSize(Twips::EnPixels(7440), Twips::EnPixels(2340));
    setModal(false);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::white);
    setPalette(fond);

    auto* grille = new QGridLayout(this);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(OutilsFenetre::ImageFenetre(QStringLiteral("apropos.png")));
    // Spans four rows: the labels take rows 0 to 2 beside it and the button row 3.
    grille->addWidget(Picture1, 0, 0, 4, 1, Qt::AlignLeft | Qt::AlignTop);

    LabelOv = new QLabel(QStringLiteral("Orvane Studio ") + QStringLiteral("3.5"), this);
    LabelOv->setObjectName(QStringLiteral("LabelOv"));
    LabelSite = new QLabel(QStringLiteral("Site Web : ") + CommandesAide::SiteWeb(), this);
    LabelSite->setObjectName(QStringLiteral("LabelSite"));
    LabelEmail = new QLabel(QStringLiteral("E-mail : ") + CommandesAide::Email(), this);
    LabelEmail->setObjectName(QStringLiteral("LabelEmail"));
    int ligne = 0;
    for (QLabel* label : {LabelOv, LabelSite, LabelEmail}) {
        label->setCursor(Qt::PointingHandCursor);
        grille->addWidget(label, ligne++, 1);
    }

    cmd_OK = OutilsFenetre::BoutonDialogue("cmd_OK", "ok.png", QStyle::SP_DialogOkButton, QString(), this);
    grille->addWidget(cmd_OK, 3, 2, Qt::AlignRight | Qt::AlignBottom);
    connect(cmd_OK, &QToolButton::clicked, this, &QDialog::close);
}

frmApropos* frmApropos::Afficher(QWidget* proprietaire)
{
    static QPointer<frmApropos> boite;
    if (!boite) {
        // The owner counts only here; a box already open keeps the one it was made with.
        boite = new frmApropos(proprietaire);
        boite->setAttribute(Qt::WA_DeleteOnClose);
    }
    boite->show();
    // show() changes nothing on a box already visible, so one lying behind other windows has to be
    // raised and activated as well.
    boite->raise();
    boite->activateWindow();
    return boite;
}
