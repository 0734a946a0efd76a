/*
 * Paints the pictures of the page chooser and then builds the library of model pages as a real
 * project. The pictures come from small functions that each return an image, which Generer saves
 * under a fixed name. The library is made by creerBibliotheque: it creates a project under a
 * temporary configuration, fills its database from the table in categories(), and has generer run
 * the site generation with a stand-by host and message service in place of the windows. A failure
 * at any checked step throws, and Generer then returns no count.
 */
#include "tools/generateur/DessinModelesDePages.h"

#include "cells/ObjetsTessera.h"
#include "cells/image/WebImage.h"
#include "cells/texte/WebTexte.h"
#include "platform/db/Connexion.h"
#include "platform/files/Settings.h"
#include "platform/messages/MessageService.h"
#include "studio/commandes/CreationProjet.h"
#include "studio/generation/GenerationSite.h"
#include "studio/generation/HoteGeneration.h"
#include "studio/project/InfoProjet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// Creates the parent folder first, because QImage::save does not make folders. With no format
// given, save picks one from the file name's extension, so the name must carry it.
void enregistrer(const QImage& image, const QString& chemin)
{
    QDir().mkpath(QFileInfo(chemin).path());
    if (!image.save(chemin))
        throw std::runtime_error(QString("cannot write " + chemin).toStdString());
}

// The icons are opaque: the thumbnail copies their pixels as they are.
QImage icone(const std::function<void(QPainter&)>& dessin)
{
    // The format has no alpha channel, so the light fill below is the background of each icon, and
    // `dessin` needs to paint only what stands on it.
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(QColor(244, 246, 250));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    dessin(p);
    return image;
}

// Shared base of several icons: a window with a title bar that ends at y = 8, so callers put their
// content below that. It leaves its own pen and brush on the painter, so callers set theirs
// afterwards.
void fenetre(QPainter& p, const QColor& titre)
{
    p.setPen(QPen(QColor(70, 80, 100), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 3.5, 19, 17));
    p.fillRect(QRectF(3, 4, 18, 4), titre);
}

QImage palette()
{
    return icone([](QPainter& p) {
        QPainterPath forme;
        forme.addEllipse(QRectF(2.5, 4.5, 19, 15));
        QPainterPath trou;
        trou.addEllipse(QRectF(13, 13, 5, 4));
        p.setPen(QPen(QColor(120, 80, 40), 1));
        p.setBrush(QColor(226, 190, 140));
        // Subtracting the small ellipse leaves a real hole through which the background shows, and
        // the pen outlines its edge too.
        p.drawPath(forme.subtracted(trou));
        const QColor taches[] = {QColor(220, 40, 40), QColor(40, 160, 60), QColor(40, 90, 220), QColor(240, 200, 30)};
        const QPointF places[] = {{7, 9}, {11, 7.5}, {15.5, 8.5}, {7, 14}};
        p.setPen(Qt::NoPen);
        // The bound must match the length of both arrays, since spot i takes colour i and place i.
        for (int i = 0; i < 4; ++i) {
            p.setBrush(taches[i]);
            p.drawEllipse(places[i], 1.8, 1.8);
        }
    });
}

QImage compteur()
{
    return icone([](QPainter& p) {
        fenetre(p, QColor(60, 110, 200));
        QFont police(QStringLiteral("DejaVu Sans"));
        // A pixel size keeps the digits at the same height whatever the resolution of the device,
        // which a point size would not.
        police.setPixelSize(9);
        police.setBold(true);
        p.setFont(police);
        p.setPen(QColor(30, 30, 30));
        p.drawText(QRectF(3, 8, 18, 12), Qt::AlignCenter, QStringLiteral("123"));
    });
}

QImage recherche()
{
    return icone([](QPainter& p) {
        fenetre(p, QColor(60, 110, 200));
        p.setPen(QPen(QColor(40, 40, 40), 2));
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(QPointF(10, 13), 4, 4);
        // The handle starts about 4.2 pixels from the centre of the lens, whose radius is 4, so
        // the two strokes touch.
        p.drawLine(QPointF(13, 16), QPointF(18, 20));
    });
}

QImage grille()
{
    return icone([](QPainter& p) {
        p.setPen(QPen(QColor(70, 90, 130), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 4.5, 19, 15));
        // The header band is filled before the grid lines, otherwise it would cover the vertical
        // lines where they cross it.
        p.fillRect(QRectF(3, 5, 18, 4), QColor(200, 215, 240));
        for (double y : {9.5, 14.5})
            p.drawLine(QPointF(2.5, y), QPointF(21.5, y));
        for (double x : {8.5, 14.5})
            p.drawLine(QPointF(x, 4.5), QPointF(x, 19.5));
    });
}

QImage texte()
{
    return icone([](QPainter& p) {
        p.setPen(QPen(QColor(90, 100, 120), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 2.5, 15, 19));
        p.setPen(QPen(QColor(120, 130, 150), 1.2));
        // The five strokes sit at y = 6.5, 9.5, 12.5, 15.5 and 18.5; the last stops at x = 13
        // instead of 17, like the end of a paragraph.
        for (int i = 0; i < 5; ++i)
            p.drawLine(QPointF(7, 6.5 + 3 * i), QPointF(i == 4 ? 13 : 17, 6.5 + 3 * i));
    });
}

QImage journal()
{
    return icone([](QPainter& p) {
        p.setPen(QPen(QColor(80, 80, 80), 1));
        p.setBrush(QColor(250, 250, 240));
        p.drawRect(QRectF(2.5, 3.5, 19, 17));
        p.fillRect(QRectF(4, 5, 16, 3), QColor(60, 60, 60));
        p.fillRect(QRectF(4, 10, 7, 6), QColor(170, 170, 170));
        p.setPen(QPen(QColor(120, 120, 120), 1));
        for (double y : {10.5, 13.5, 16.5})
            p.drawLine(QPointF(13, y), QPointF(20, y));
        p.drawLine(QPointF(4, 18.5), QPointF(11, 18.5));
    });
}

QImage flash()
{
    return icone([](QPainter& p) {
        QFont police(QStringLiteral("DejaVu Sans"));
        police.setPixelSize(20);
        police.setBold(true);
        police.setItalic(true);
        p.setFont(police);
        p.setPen(QColor(210, 30, 30));
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("f"));
    });
}

QImage email()
{
    return icone([](QPainter& p) {
        p.setPen(QPen(QColor(90, 90, 110), 1));
        p.setBrush(QColor(255, 250, 220));
        p.drawRect(QRectF(2.5, 8.5, 19, 12));
        // The two strokes start at the upper corners and meet at (12, 15), which makes the flap of
        // the envelope.
        p.drawLine(QPointF(2.5, 8.5), QPointF(12, 15));
        p.drawLine(QPointF(21.5, 8.5), QPointF(12, 15));
        QFont police(QStringLiteral("DejaVu Sans"));
        police.setPixelSize(11);
        police.setBold(true);
        p.setFont(police);
        p.setPen(QColor(40, 90, 200));
        p.drawText(QRectF(6, 0, 12, 11), Qt::AlignCenter, QStringLiteral("@"));
    });
}

QImage blocs()
{
    return icone([](QPainter& p) {
        fenetre(p, QColor(60, 110, 200));
        p.fillRect(QRectF(4, 10, 7, 4), QColor(230, 120, 40));
        p.fillRect(QRectF(12, 10, 8, 4), QColor(60, 170, 80));
        p.fillRect(QRectF(4, 15, 16, 4), QColor(150, 90, 200));
    });
}

QImage diapos()
{
    return icone([](QPainter& p) {
        p.setPen(QPen(QColor(70, 80, 100), 1));
        p.setBrush(QColor(200, 220, 240));
        p.drawRect(QRectF(6.5, 4.5, 15, 12));
        // The second frame is painted last and covers the lower left part of the first, so the
        // order gives the impression of a stack.
        p.setBrush(QColor(168, 200, 238));
        p.drawRect(QRectF(2.5, 8.5, 15, 12));
    });
}

QImage cadre()
{
    QImage image(130, 160, QImage::Format_RGB32);
    image.fill(QColor(232, 236, 242));
    QPainter p(&image);
    p.setPen(QPen(QColor(176, 184, 196), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.5, 0.5, 128, 158));
    p.setPen(QPen(QColor(214, 220, 230), 1));
    // The line splits the frame into a large upper area and a strip 30 pixels high, from y = 128.5
    // to the border at 158.5.
    p.drawLine(QPointF(4, 128.5), QPointF(125, 128.5));
    return image;
}

QImage projet()
{
    // Unlike the icons above, this picture keeps an alpha channel, so the area around the drawn
    // window stays transparent.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 70, 130), 1));
    p.setBrush(QColor(90, 140, 220));
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    p.fillRect(QRectF(3, 6, 10, 6), Qt::white);
    p.fillRect(QRectF(4, 7, 4, 4), QColor(240, 170, 40));
    return image;
}

// The library: categories of model pages; each page a list of lines, each line a list of
// cells (kind, width in percent, alignment).
struct Cellule {
    // Stored in TypeObjetCase and also passed to nouvelObjet, where "Image" makes a picture and
    // any other value makes a text.
    const char* type;
    // The widths of a line need not add up to 100: the two columns of "Titre et colonnes" take 45
    // each and leave 10.
    int largeur;
    const char* align;
};
using Ligne = std::vector<Cellule>;
struct Page {
    // UTF-8 text, written to both NomPage and LibellePage.
    const char* nom;
    std::vector<Ligne> lignes;
};
struct Categorie {
    // Besides naming the category, this text is copied into TypePage of its pages, so it must
    // differ from one category to another.
    const char* libelle;
    std::vector<Page> pages;
};

// The order of the entries is the order stored in the database: categories, pages, lines and cells
// get their positions from it, starting at 1. The list is built on the first call and lives until
// the program ends, so the returned reference stays valid.
const std::vector<Categorie>& categories()
{
    static const std::vector<Categorie> liste = {
        {"Présentation",
         {{"Texte seul", {{{"Texte", 100, "CENTER"}}}},
          {"Texte et image", {{{"Texte", 60, "LEFT"}, {"Image", 40, "RIGHT"}}}},
          {"Image et texte", {{{"Image", 35, "LEFT"}, {"Texte", 65, "LEFT"}}}},
          {"Titre et colonnes",
           {{{"Texte", 100, "CENTER"}}, {{"Texte", 45, "CENTER"}, {"Texte", 45, "CENTER"}}}}}},
        {"Galeries",
         {{"Trois images", {{{"Image", 30, "CENTER"}, {"Image", 30, "CENTER"}, {"Image", 30, "CENTER"}}}},
          {"Quatre vignettes",
           {{{"Image", 25, "CENTER"}, {"Image", 25, "CENTER"}, {"Image", 25, "CENTER"}, {"Image", 25, "CENTER"}},
            {{"Texte", 80, "CENTER"}}}},
          {"Grande image", {{{"Image", 100, "CENTER"}}, {{"Texte", 50, "RIGHT"}}}}}},
        {"Articles",
         {{"Article long",
           {{{"Texte", 100, "CENTER"}},
            {{"Image", 40, "LEFT"}, {"Texte", 60, "LEFT"}},
            {{"Texte", 100, "CENTER"}},
            {{"Texte", 60, "LEFT"}, {"Image", 40, "RIGHT"}},
            {{"Texte", 100, "CENTER"}},
            {{"Image", 20, "NOJUSTIFY"}, {"Image", 20, "NOJUSTIFY"}, {"Image", 20, "NOJUSTIFY"}},
            {{"Texte", 70, "CENTER"}}}},
          {"Brève", {{{"Texte", 50, "LEFT"}}, {{"Image", 30, "CENTER"}}}}}},
    };
    return liste;
}

// A model object of the kind: a text of a few words, or the program folder's new picture.
int32_t nouvelObjet(Connexion& con, const QString& type)
{
    if (type == QLatin1String("Image")) {
        WebImage image;
        // The number is needed at once for the name and later for the cell that shows the picture.
        // The fields are set before Enregistrer so that they are part of what it saves.
        const int32_t numero = image.InitialiserModele(&con);
        image.identifiantimage = QStringLiteral("Image %1").arg(numero);
        image.Enregistrer();
        return numero;
    }
    // Every kind other than "Image" ends here, so a new kind in the table needs its own branch
    // above.
    WebTexte texte;
    const int32_t numero = texte.Initialiser(&con);
    texte.ContenuRTF = QStringLiteral("<p>Votre texte ici : présentez votre activité en quelques phrases.</p>");
    texte.Enregistrer();
    return numero;
}

// What the static generation needs of a main window, over the library being made.
class HoteBibliotheque : public HoteGeneration
{
public:
    // The host keeps a reference to `creation`, which must outlive it, but a copy of the project
    // data, so the export folder set here does not change the project held by `creation`.
    HoteBibliotheque(CreationProjet& creation, const QString& dossier) : m_creation(creation), m_projet(creation.Projet())
    {
        m_projet.RepExport = QDir(dossier).filePath(QStringLiteral("Site Export"));
        QDir().mkpath(m_projet.RepExport);
    }
    Connexion* con() override { return &m_creation.Con(); }
    Connexion* ConVezuzIde() override { return m_creation.ConVezuzIde(); }
    InfoProjet& Projet() override { return m_projet; }
    QString CheminFichierProjet() const override { return m_creation.CheminResultat(); }
    // The mode is fixed: the setter below ignores its argument, so nothing can switch this host
    // away from static generation.
    QString OptionsGener() const override { return QStringLiteral("Statique"); }
    void DefinirOptionsGener(const QString&) override {}
    // The project counts as saved at all times, and the save command does nothing, because there
    // is no window in which to save it.
    bool sauve() const override { return true; }
    void DefinirSauve(bool) override {}
    void Enregistrer_Click() override {}
    int32_t NbExport() const override { return 0; }
    void Definirnbpage(int32_t n) override { m_pages = n; }
    int32_t nbpage() const override { return m_pages; }
    void BarreDefilement(bool, int32_t, int32_t) override {}
    void BarreStatut(bool) override {}
    void Sablier(bool) override {}
    void ArreterMinuterieLigne() override {}
    bool GenerationEnCours() const override { return m_enCours; }
    void DefinirGenerationEnCours(bool enCours) override { m_enCours = enCours; }
    void Transfert_Click() override {}
    void CocherModeGeneration(const QString&) override {}
    void ActiverAdministrationForum() override {}

private:
    CreationProjet& m_creation;
    InfoProjet m_projet;
    // Page count and running flag are stored so that the getters return what was last set; the
    // empty setters above discard their values.
    int32_t m_pages = 0;
    bool m_enCours = false;
};

// Answers the generation's closing question (transfer) with no, and fails on any other message.
class MessagesBibliotheque : public MessageService
{
public:
    int MsgBox(const QString& texte, int, const QString&) override
    {
        // The question is recognised by its exact text, through the constant of GenerationSite.
        // Since nobody is there to answer, other messages become exceptions that carry their text.
        if (texte == GenerationSite::QuestionTransfert)
            return vbNo;
        throw std::runtime_error(QString("generation: " + texte).toStdString());
    }
    // No dialog opens here: the choosers return an empty string or -1, and InputBox returns the
    // default it was given.
    QString ChoisirFichierOuvrir(const QString&, const QString&, const QString&) override { return {}; }
    QString ChoisirFichierEnregistrer(const QString&, const QString&, const QString&) override { return {}; }
    QString ChoisirDossier(const QString&, const QString&) override { return {}; }
    int32_t ChoisirCouleur(int32_t) override { return -1; }
    QString InputBox(const QString&, const QString&, const QString& defaut) override { return defaut; }
};

void generer(CreationProjet& creation, const QString& dossier)
{
    HoteBibliotheque hote(creation, dossier);
    MessagesBibliotheque messages;
    // Both scopes are declared after the objects they refer to, so they end first, even when an
    // exception leaves the function.
    HoteGeneration::Portee porteeHote(hote);
    MessageService::Portee porteeMessages(messages);
    // This writes to the settings, so generer must be called while creerBibliotheque has the
    // private configuration in place. The folder stored is computed from the host's copy of the
    // project, the same one that the check below uses.
    Settings::SaveSetting(QStringLiteral("Parametres"), QStringLiteral("stockage"),
                          GenerationSite::DossierGeneration(hote.Projet()));
    GenerationSite::Exporter_Click();
    // The outcome is judged by what is on disk: without a pages folder the run stops here instead
    // of delivering a library with nothing to show.
    if (!QFileInfo(QDir(GenerationSite::DossierGeneration(hote.Projet())).filePath(QStringLiteral("pages"))).isDir())
        throw std::runtime_error("the library's pages were not generated");
}

void creerBibliotheque(const QString& ressources)
{
    const QString dossier = QDir(ressources).filePath(QStringLiteral("Modeles de pages"));
    // An earlier library is removed with its contents, so a new run does not mix old pages with
    // new ones.
    QDir(dossier).removeRecursively();
    // The creation reads the schema scripts of this program folder and records the project in
    // the settings: those of a private configuration, not the user's.
    QTemporaryDir configuration;
    // The old values are read before they are replaced, so that Retour can put them back.
    const QByteArray configPrecedente = qgetenv("XDG_CONFIG_HOME");
    const QByteArray programmePrecedent = qgetenv("ORVANE_PROGRAM_DIR");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    qputenv("ORVANE_PROGRAM_DIR", QFile::encodeName(ressources));
    // Restores the environment on every way out, including exceptions. It is declared after the
    // temporary folder and before `creation`, so `creation` is destroyed first, then the variables
    // are restored, and the folder is deleted last.
    struct Retour {
        QByteArray config, programme;
        ~Retour()
        {
            // qgetenv gives an empty array for a variable that is not set, so an empty value means
            // removing the variable again.
            if (config.isEmpty())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", config);
            if (programme.isEmpty())
                qunsetenv("ORVANE_PROGRAM_DIR");
            else
                qputenv("ORVANE_PROGRAM_DIR", programme);
        }
    } retour{configPrecedente, programmePrecedent};
    CreationProjet creation;
    // The name must equal the last part of `dossier`, because the later steps look for the site
    // and the database there.
    QString nom = QStringLiteral("Modeles de pages");
    if (!creation.CreerProjet(nom, ressources + QLatin1Char('/')))
        throw std::runtime_error("cannot make the page-model library");
    Connexion& con = creation.Con();
    // Only the library's own categories are offered.
    con.Execute(QStringLiteral("update Categorie set positionCategorie = 0"));
    EnregistrerObjetsTessera();
    // Numbers are incremented before use, so the first category, page and line are all 1001. They
    // run on through the whole library, while the positions restart at 1 within each parent.
    int32_t numCategorie = 1000, numPage = 1000, numLigne = 1000;
    int position = 0;
    for (const Categorie& categorie : categories()) {
        const QString libelle = QString::fromUtf8(categorie.libelle);
        con.Execute(QStringLiteral("insert into Categorie (NumCategorie, LibelleCategorie, positionCategorie) "
                                   "values (?, ?, ?)"),
                    {++numCategorie, libelle, ++position});
        int positionPage = 0;
        for (const Page& page : categorie.pages) {
            // A page is tied to its category by the label in TypePage, not by the category's
            // number, so both inserts must use the same `libelle`.
            con.Execute(QStringLiteral("insert into Page (NumPage, NomPage, LibellePage, TypePage, PositionPage) "
                                       "values (?, ?, ?, ?, ?)"),
                        {++numPage, QString::fromUtf8(page.nom), QString::fromUtf8(page.nom), libelle, ++positionPage});
            int positionLigne = 0;
            for (const Ligne& ligne : page.lignes) {
                con.Execute(QStringLiteral("insert into Ligne (numligne, numpage, PositionLigne) values (?, ?, ?)"),
                            {++numLigne, numPage, ++positionLigne});
                int positionCase = 0;
                for (const Cellule& cellule : ligne)
                    con.Execute(QStringLiteral("insert into Case (numligne, PositionCase, TypeObjetCase, LargeurCase, "
                                               "AlignCase, AlignVertCase, AlignObjCase, CouleurFondCase, "
                                               "NumObjetCase) values (?, ?, ?, ?, ?, 'MIDDLE', 'CENTER', -1, ?)"),
                                {numLigne, ++positionCase, QString::fromUtf8(cellule.type), cellule.largeur,
                                 QString::fromUtf8(cellule.align), nouvelObjet(con, QString::fromUtf8(cellule.type))});
            }
        }
    }
    // Every page is generated once, as the studio's static generation writes it, so that the
    // chooser can show it.
    con.Execute(QStringLiteral("update Page set ModifPage = True"));
    // The generation works through the connections of `creation`, so it comes after all the
    // inserts and before Terminer.
    generer(creation, dossier);
    const QString fichierProjet = creation.Terminer();
    // The chooser reads the database alone: the project file (which names this machine's folders)
    // and the site's server database are not shipped.
    QFile::remove(fichierProjet);
    QFile::remove(QDir(dossier).filePath(QStringLiteral("Database/VezuzIde.mdb")));
    // The owner keeps read and write access, while group and others may only read, which is mode
    // 0644 on Unix.
    QFile::setPermissions(QDir(dossier).filePath(QStringLiteral("Database/Modeles de pages.mdb")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

} // namespace

int DessinModelesDePages::Generer(const QString& ressources)
{
    const QDir dossier(QDir(ressources).filePath(QStringLiteral("bmp/modelespage")));
    int ecrits = 0;
    // The count rises only after a save that did not throw.
    auto ecrire = [&](const QImage& image, const QString& nom) {
        enregistrer(image, dossier.filePath(nom + QStringLiteral(".png")));
        ++ecrits;
    };
    ecrire(cadre(), QStringLiteral("cadre"));
    ecrire(projet(), QStringLiteral("ovx_project"));
    // The index becomes part of the file name, so diapos() is saved as icone_2.png; changing an
    // index changes which picture is found under that name.
    const std::vector<std::pair<int, QImage>> icones = {
        {0, palette()}, {1, compteur()}, {2, diapos()}, {3, recherche()}, {4, grille()},
        {5, texte()},   {6, journal()},  {7, flash()},  {8, email()},     {9, blocs()},
    };
    for (const auto& [indice, image] : icones)
        ecrire(image, QStringLiteral("icone_") + QString::number(indice));
    // The library comes last, so if it fails the pictures are already written, but the exception
    // replaces the count.
    creerBibliotheque(ressources);
    // The library adds one to the count, however many files it holds: 2 pictures, 10 icons and the
    // library give 13.
    return ecrits + 1;
}
