/*
 * Shows HTML source in a modal window. Ouvrir reads a file and OuvrirTexte takes a text; both fill
 * the box through Preparer, then block in exec until the window closes.
 */
#include "studio/ui/apercu/CodeSource.h"

#include "platform/files/FichierTexte.h"
#include "platform/ui/RegistreFenetres.h"
#include "webutils/ConvertisseurRtfVue.h"
#include "webutils/WebUtils.h"

#include <QTextCursor>
#include <QTextEdit>

namespace {
// Initialised for its side effect: it declares to RegistreFenetres how to make this window from
// its name. Nothing reads the constant itself.
[[maybe_unused]] const bool CodeSourceDeclaree =
    RegistreFenetres::Declarer(QStringLiteral("CodeSource"), [] { return new CodeSource; });
}

CodeSource::CodeSource(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    RegistreFenetres::Ajouter(QStringLiteral("CodeSource"), this);
    setWindowTitle(QStringLiteral("Code Source"));
    resize(488, 428);
    rchVisible = new QTextEdit(this);
    rchVisible->setObjectName(QStringLiteral("rchVisible"));
    rchVisible->setReadOnly(true);
    rchVisible->setFrameShape(QFrame::NoFrame);
    rchVisible->setLineWrapMode(QTextEdit::NoWrap);
    QPalette palette = rchVisible->palette();
    palette.setColor(QPalette::Base, QColor(192, 192, 192));
    rchVisible->setPalette(palette);
    // No layout manages the box, so resizeEvent has to repeat this to keep it covering the window.
    rchVisible->setGeometry(rect());
}

void CodeSource::Ouvrir(const QString& chemin)
{
    // Read before anything changes: if it throws, m_chemin and the box keep their former contents.
    const QString texte = FichierTexte::Lire(chemin);
    m_chemin = chemin;
    Preparer(texte);
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void CodeSource::OuvrirTexte(const QString& html)
{
    // Otherwise Chemin() would still name a file shown earlier.
    m_chemin.clear();
    Preparer(html);
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void CodeSource::Preparer(const QString& html)
{
    rchVisible->clear();
    ConvertisseurRtfVue().Remplir(*rchVisible->document(), WebUtils().FormateHTML(html));
    rchVisible->setTextCursor(QTextCursor(rchVisible->document())); // the view opens at the top
}

void CodeSource::resizeEvent(QResizeEvent* evenement)
{
    QDialog::resizeEvent(evenement);
    rchVisible->setGeometry(rect());
}
