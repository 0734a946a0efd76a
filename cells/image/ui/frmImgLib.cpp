/*
 * Shows the image library's index page in an embedded browser and turns a click on a picture link
 * into the dialog's result; it also builds the HTML of such index pages. Display loads the page
 * and runs the dialog, while the browser's page object passes each navigation request to
 * BeforeNavigate2. That method keeps a choice in ImageChoisie and closes the window, sends the
 * browser to another address, or lets it go on. MakeHtmlPreviewSort and adresseVoulue share one
 * convention and must change together: links are written as "IMG" plus an absolute path, and the
 * prefix is taken off again when they are followed.
 */
#include "cells/image/ui/frmImgLib.h"

#include "platform/base/Erreur.h"
#include "platform/base/Twips.h"
#include "platform/files/Chemin.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/Navigateur.h"
#include "webutils/CImageInfo.h"
#include "webutils/TexteHtml.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <array>
#include <cmath>
#include <functional>

namespace {

using Twips::EnPixels;

// The page of the library's view: each navigation is first put to the window.
class PageBibliotheque : public QWebEnginePage
{
public:
    PageBibliotheque(std::function<bool(const QUrl&)> navigation, QObject* parent)
        : QWebEnginePage(Navigateur::Profil(), parent), m_navigation(std::move(navigation))
    {
    }

protected:
    // The navigation type and the main-frame flag are ignored, so a request from a frame is judged
    // like a clicked link. Returning false keeps the browser where it is.
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override { return m_navigation(url); }

private:
    std::function<bool(const QUrl&)> m_navigation;
};

const QString Prefixe = QStringLiteral("IMG");

// The address a link of an index page made by MakeHtmlPreviewSort means. Its links are "IMG"
// and a picture's path, which the browser resolves inside the page's folder: the path that
// follows "IMG" is the picture. A file that really is there keeps its address.
QUrl adresseVoulue(const QUrl& adresse, const QUrl& page)
{
    if (!adresse.isLocalFile() || !page.isLocalFile())
        return adresse;
    // On the page /lib/index.html, the link "IMG/pic/a.gif" resolves to /lib/IMG/pic/a.gif. The
    // prefix to remove is /lib/IMG, which leaves /pic/a.gif.
    const QString dossierImg = Chemin::Joindre(QFileInfo(page.toLocalFile()).path(), Prefixe);
    const QString chemin = adresse.toLocalFile();
    // The slash must come right after "IMG", so a sibling such as /lib/IMG2/a.gif is left alone.
    // The existence test lets a library have a real folder named IMG.
    if (!chemin.startsWith(dossierImg + QLatin1Char('/')) || QFileInfo::exists(chemin))
        return adresse;
    return QUrl::fromLocalFile(chemin.mid(dossierImg.size()));
}

bool estImage(const QString& adresse)
{
    // The last three characters are compared in upper case, so "photo.Jpg" matches as JPG. An
    // address that goes on after the file name, as in "a.gif?x=1", does not match.
    static const QStringList Fins = {QStringLiteral("GIF"), QStringLiteral("JPG"), QStringLiteral("PNG"),
                                     QStringLiteral("TIF")};
    return Fins.contains(adresse.right(3).toUpper());
}

// A path as a link of the page: escaped for an address, so that nothing of it ends the attribute.
QString lien(const QString& chemin)
{
    // The slashes are kept because adresseVoulue looks for one right after the prefix. "/pic/a
    // b.gif" becomes "/pic/a%20b.gif", and a double quote becomes %22.
    return QString::fromLatin1(QUrl::toPercentEncoding(chemin, "/"));
}

// 2 to the power of the depth, in plain decimal.
QString couleurs(int profondeur)
{
    // A signed 64-bit integer holds powers of two up to 2^62, hence the limit; beyond it a double
    // takes over, written without decimals. A depth of 8 gives 256 and a depth of 24 gives
    // 16777216.
    if (profondeur < 63)
        return QString::number(qint64(1) << profondeur);
    return QString::number(std::ldexp(1.0, profondeur), 'f', 0);
}

// The position in the array is the value of CImageInfo::ImageType, so the order must follow that
// numbering. Entry 0 also serves for values outside the array.
const std::array<QString, 7> NomsTypes = {QStringLiteral("Unknown"), QStringLiteral("GIF"), QStringLiteral("JPEG"),
                                          QStringLiteral("PNG"),     QStringLiteral("BMP"), QStringLiteral("PCX"),
                                          QStringLiteral("TIFF")};

} // namespace

frmImgLib::frmImgLib(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("Librairie d'images"));
    setFixedSize(EnPixels(0, 0, 10365, 8490).size());
    WebBrowser1 = Navigateur::NouvelleVue(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(EnPixels(60, 0, 10290, 8460));
    QWebEnginePage* ancienne = WebBrowser1->page();
    // The view gets a page of its own class because acceptNavigationRequest can be answered only
    // by overriding it. The view is the page's parent, so the page is destroyed with it.
    WebBrowser1->setPage(new PageBibliotheque([this](const QUrl& adresse) { return BeforeNavigate2(adresse); }, WebBrowser1));
    ancienne->deleteLater();
}

QString frmImgLib::Display(const QString& dossier)
{
    CheminBiblio = dossier;
    // Clearing the earlier choice matters when the same window is shown again: exec's return code
    // is not read, and an empty ImageChoisie is what tells the caller that nothing was chosen.
    ImageChoisie.clear();
    if (!QFileInfo(dossier).isDir()) {
        MsgBox(QStringLiteral("Librairies d'images absente, contactez Orvane-Atelier !"), vbExclamation,
               QStringLiteral("Erreur"));
        return QString();
    }
    const QString index = Chemin::Resoudre(dossier, QStringLiteral("index.html"));
    if (!Chemin::FichierExiste(index)) {
        MsgBox(QStringLiteral("Veuillez définir un chemin d'accès pour la bibliothèque d'images à l'aide du menu : \r\n"
                              "Options -> Bibliothèque d'images"),
               vbExclamation);
        return QString();
    }
    // Loading goes on in the background, so the page fills in while exec runs the dialog's event
    // loop.
    WebBrowser1->load(QUrl::fromLocalFile(index));
    exec();
    return ImageChoisie;
}

bool frmImgLib::BeforeNavigate2(const QUrl& adresse)
{
    // The address is unwrapped against the page being displayed, before the picture test, so that
    // ImageChoisie receives the picture's real path and not the one containing "IMG".
    const QUrl voulue = adresseVoulue(adresse, WebBrowser1->page()->url());
    const QString texte = voulue.isLocalFile() ? voulue.toLocalFile() : voulue.toString(QUrl::FullyEncoded);
    if (estImage(texte)) {
        ImageChoisie = texte;
        // The browser stays on its page; the window closes once the browser has its answer.
        QTimer::singleShot(0, this, [this] { done(QDialog::Accepted); });
        return false;
    }
    if (voulue != adresse) {
        // A wrapped link to something other than a picture is refused, then its real address is
        // loaded once this answer has been returned. Starting the load here would nest one
        // navigation inside the handling of another.
        QTimer::singleShot(0, this, [this, voulue] { WebBrowser1->load(voulue); });
        return false;
    }
    return true;
}

QString frmImgLib::MakeHtmlPreviewSort(const QString& categorie, const QString& dossier)
{
    if (!QFileInfo(dossier).isDir())
        throw Erreur::Standard(Erreur::CheminIntrouvable, dossier);

    // Each name goes before the first name that is not smaller, upper case against upper case.
    QStringList noms;
    // Taken in the order B.png, a.gif, C.jpg, the names end as a.gif, B.png, C.jpg. Two names that
    // differ only in case compare as equal, and the later one goes before the earlier. Subfolders
    // are not listed.
    for (const QString& nom : QDir(dossier).entryList(QDir::Files, QDir::Name)) {
        const QString cle = nom.toUpper();
        qsizetype position = 0;
        while (position < noms.size() && noms.at(position).toUpper() < cle)
            ++position;
        noms.insert(position, nom);
    }

    QString html = QStringLiteral(
        R"(<html><body bgcolor=#FFFFFF TOPMARGIN=4 LEFTMARGIN=4 MARGINWIDTH=4><table border="0" bgcolor=BLACK cellpadding=4 cellspacing=2 width="100%" align="center">)"
        R"(<STYLE>TD.ImgLib {font-family: tahoma;font-size: 8pt;color:#FFFFFF;font-weight:bold;background : #AAAAFF})"
        R"(TD.Titre {font-family: tahoma;font-size: 20pt;color:#000000;font-weight:bold;background : #DDDDDD})"
        R"(TD.Titre2 {font-family: tahoma;font-size: 8pt;color:#FFFFFF;font-weight:bold;background : #444444})"
        R"(A.Lien { font-family: tahoma ; font-size: 8pt ; text-weight=bold; text-decoration:none ; color:#FFFFFF; font-weight: bold;}a.Lien:hover {text-decoration:none ; color:#FFCCCC ;}</style>)"
        R"(<tr><td CLASS=Titre COLSPAN=6>catégorie : )");
    html += categorie;
    html += QStringLiteral(
        R"(</td></tr>)"
        R"(<tr><td CLASS=Titre2>N°</td><td CLASS=Titre2>Fichier</td><td CLASS=Titre2>Type</td><td CLASS=Titre2>Taille</td><td CLASS=Titre2>Dimensions</td><td CLASS=Titre2>Couleurs</td></tr>)");

    CImageInfo info;
    int numero = 0;
    for (const QString& nom : noms) {
        const QString chemin = Chemin::Joindre(dossier, nom);
        info.ReadImageInfo(chemin);
        const QString f = lien(chemin);
        const QString n = TexteHtml::Echapper(nom);
        const int32_t type = info.ImageType();
        // The link carries the "IMG" prefix so that a click is recognised as a choice, while the
        // img source uses the bare path so that the browser can display the file. Paths are
        // percent-encoded and names HTML-escaped, as each goes into a different kind of text.
        html += QStringLiteral(R"(<tr><td bgcolor=WHITE COLSPAN=6><a href="IMG)") + f + QStringLiteral(R"(" ALT=")") + n
                + QStringLiteral(R"("><img border="0" src=")") + f + QStringLiteral(R"("/></a></td></tr>)");
        // The number is raised as it is written, so rows count from 1 in sorted order. A type
        // outside NomsTypes is shown as "Unknown" rather than making at() throw.
        html += QStringLiteral("<tr><td CLASS=ImgLib>") + QString::number(++numero)
                + QStringLiteral(R"(</td><td CLASS=ImgLib><a CLASS=Lien href="IMG)") + f + QStringLiteral(R"(" ALT=")") + n
                + QStringLiteral(R"("/>)") + n + QStringLiteral("</a></td><td CLASS=ImgLib>")
                + NomsTypes.at(type >= 0 && type < int32_t(NomsTypes.size()) ? type : 0)
                + QStringLiteral("</td><td CLASS=ImgLib>") + QString::number(QFileInfo(chemin).size())
                + QStringLiteral(" octets </td><td CLASS=ImgLib>") + QString::number(info.Width()) + QLatin1Char('x')
                + QString::number(info.Height()) + QStringLiteral("</td><td CLASS=ImgLib>") + couleurs(info.Depth())
                + QStringLiteral("</td></tr>");
    }
    return html + QStringLiteral("</table></body></html>");
}
