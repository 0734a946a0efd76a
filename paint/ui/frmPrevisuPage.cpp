/*
 * Opens a local page file in an embedded browser inside a modal window.
 */
#include "paint/ui/frmPrevisuPage.h"

#include "platform/ui/Navigateur.h"
#include "platform/ui/RegistreFenetres.h"

#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

frmPrevisuPage::frmPrevisuPage(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("frmPrevisuPage"), this);
    Web = Navigateur::NouvelleVue(this);
    Web->setObjectName(QStringLiteral("Web"));
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(Web);
    resize(800, 600);
}

void frmPrevisuPage::Ouvrir(const QString& chemin)
{
    // The path is turned into a file URL first; exec then blocks until the window closes, and the
    // maximised state set before it is kept.
    Web->setUrl(QUrl::fromLocalFile(chemin));
    showMaximized();
    exec();
}
