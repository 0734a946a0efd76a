/*
 * Builds a small window of fixed size with two labels, which its user fills in directly through
 * the public pointers. The texts set here show until the first update.
 */
#include "studio/ui/generation/frmGenerationSite.h"

#include <QLabel>
#include <QPalette>

frmGenerationSite::frmGenerationSite(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmGenerationSite"));
    setWindowTitle(QStringLiteral("Traitement des styles"));
    setFixedSize(385, 76);
    TexteOperation = new QLabel(QStringLiteral("Optimisation des styles en cours..."), this);
    TexteOperation->setObjectName(QStringLiteral("TexteOperation"));
    TexteOperation->setGeometry(4, 20, 273, 17);
    // The operation line takes the palette's highlight colour, to stand out from the detail below
    // it.
    QPalette palette = TexteOperation->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
    TexteOperation->setPalette(palette);
    lab = new QLabel(this);
    lab->setObjectName(QStringLiteral("lab"));
    lab->setGeometry(4, 44, 377, 29);
    // The width is fixed, so a long detail has to wrap.
    lab->setWordWrap(true);
}
