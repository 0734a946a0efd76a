/*
 * Makes menu button pictures by colouring a model picture and saving it at a size that suits the
 * labels. Generer first settles the common width and height from the menu labels, then peindre
 * fills m_image and CreerBouton saves it; GenererSeul does the same for one button without a
 * query. The size lives in m_travail.lgmax and htmax and in m_hauteur, which later steps read, so
 * measuring must come before painting. Labels are only measured here, not drawn. porteOuverte is
 * checked before painting, so an unusable size or a lacking model ends the run with no button
 * written.
 */
#include "paint/GenerateurBoutons.h"

#include "paint/CheminModele.h"
#include "paint/mHLSRGB.h"
#include "platform/base/Basic.h"
#include "platform/db/Recordset.h"
#include "platform/files/FichierTexte.h"
#include "platform/image/OrvaneImageLib.h"
#include "platform/messages/MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <utility>

namespace {

// 96 dots per inch, in dots per metre.
constexpr int PointsParMetre = 3780;

OrvaneImageLib::CouleurRvb composantes(int32_t couleur)
{
    return {mHLSRGB::RougeCouleur(couleur), mHLSRGB::VertCouleur(couleur), mHLSRGB::BleuCouleur(couleur)};
}

// The labels of a menu query, a Null read as an empty label.
QStringList libelles(Connexion* con, const QString& sql, const char* colonne)
{
    QStringList resultat;
    // Without a connection no label is found: HauteurMaxPage then gives 0 and porteOuverte stops a
    // "Pages" run.
    if (!con)
        return resultat;
    Recordset rs;
    rs.Open(sql, con);
    for (; !rs.Eof(); rs.MoveNext())
        resultat << rs.Texte(colonne);
    rs.Close();
    return resultat;
}

} // namespace

GenerateurBoutons::GenerateurBoutons(Travail travail) : m_travail(std::move(travail)) {}

int32_t GenerateurBoutons::AvecPourcentage(int32_t valeur, int32_t pourcentage)
{
    if (pourcentage == 0)
        return valeur;
    // The product is taken in 64 bits so that it cannot overflow. 40 with 25 percent gives 50; 25
    // with 30 percent gives 32.5, rounded half to even to 32.
    return Basic::CLng(double(int64_t(valeur) * pourcentage) / 100.0 + valeur);
}

namespace {

// Label measures as on a 96-dpi picture, whatever the screen.
QFontMetricsF mesureLibelles(const QFont& police)
{
    QImage surface(1, 1, QImage::Format_RGB32);
    surface.setDotsPerMeterX(PointsParMetre);
    surface.setDotsPerMeterY(PointsParMetre);
    return QFontMetricsF(police, &surface);
}

// The room kept around a label on one line, out of the limit it is measured against.
constexpr int32_t MargeUneLigne = 10;

} // namespace

// Gives the button height for a label, not the bare text height: twice the font's height on one
// line, 1.3 times for each of two lines. With a font height of 15 that is 30 or 39.
int16_t GenerateurBoutons::HauteurTexte(const QString& libelle, const QFont& police, int32_t limite)
{
    if (libelle.isEmpty())
        return 0;
    const QFontMetricsF mesure = mesureLibelles(police);
    const auto hauteur = [&mesure](const QString& texte) {
        return mesure.height() * std::max<qsizetype>(1, texte.count(QLatin1Char('\n')) + 1);
    };
    const int32_t largeur = Basic::CLng(mesure.horizontalAdvance(libelle));
    if (largeur < limite - MargeUneLigne)
        return Basic::CInt(2 * hauteur(libelle));

    // Two lines, cut at the blank nearest the middle (looking left first); without a blank the
    // middle character is the cut. The cut character belongs to neither line.
    const qsizetype milieu = libelle.size() / 2; // 1-based position
    qsizetype coupe = milieu;
    // "Nos produits" has 12 characters, so the search starts at position 6 and finds the blank at
    // 4, giving "Nos" and "produits".
    for (qsizetype i = 0; i < milieu; ++i) {
        if (libelle.at(milieu - i - 1) == QLatin1Char(' ')) {
            coupe = milieu - i;
            break;
        }
        if (milieu + i <= libelle.size() && libelle.at(milieu + i - 1) == QLatin1Char(' ')) {
            coupe = milieu + i;
            break;
        }
    }
    // A one-character label has milieu 0 and coupe 0; without the bound, left(-1) would return the
    // whole label.
    const QString premiere = libelle.left(std::max<qsizetype>(0, coupe - 1));
    const QString seconde = libelle.mid(coupe);
    return Basic::CInt(1.3 * hauteur(seconde) + 1.3 * hauteur(premiere));
}

int32_t GenerateurBoutons::LimiteUneLigne(const QString& libelle, const QFont& police)
{
    if (libelle.isEmpty())
        return 0;
    // The smallest limit that passes HauteurTexte's strict test: a label 80 pixels wide needs 91,
    // as 80 < 91 - 10.
    return Basic::CLng(mesureLibelles(police).horizontalAdvance(libelle)) + MargeUneLigne + 1;
}

int32_t GenerateurBoutons::Generer()
{
    // Applied before the labels widen lgmax, so the percentage acts on the width asked for and not
    // on a label's.
    m_travail.lgmax = AvecPourcentage(m_travail.lgmax, m_travail.LongPlus);
    if (m_travail.typegen == QLatin1String("UnePage")) {
        // Must run first: GenererUnePage compares its page's height with the m_hauteur set here.
        HauteurMaxPage();
        GenererUnePage();
    } else if (m_travail.typegen == QLatin1String("Pages")) {
        HauteurMaxPage();
        GenererBouton();
    } else {
        GenererBouton();
    }
    return m_hauteur;
}

QString GenerateurBoutons::GenererSeul()
{
    GenererUnBouton();
    return m_fichier;
}

void GenerateurBoutons::HauteurMaxPage()
{
    int32_t hauteur = 0;
    const QStringList pages = libelles(m_travail.con,
                                       QStringLiteral("Select * FROM PAGE WHERE Page.TypePage <> 'Autres pages' and "
                                                      "Page.VisibleMenuPage=true "),
                                       "libellepage");
    // All labels widen lgmax before any is measured, and the 10 added here matches the 10 taken
    // off below, so each of them fits on one line.
    elargir(pages, 10);
    for (const QString& libellePage : pages)
        hauteur = std::max<int32_t>(hauteur, HauteurTexte(libellePage, m_travail.ft, m_travail.lgmax - 10));
    m_hauteur = AvecPourcentage(hauteur, m_travail.HautPlus);
}

void GenerateurBoutons::GenererBouton()
{
    // For "Pages" the height is already in m_hauteur with HautPlus applied; applying it here would
    // add the percentage twice.
    if (m_travail.typegen != QLatin1String("Pages")) {
        const QStringList categories = libelles(
            m_travail.con, QStringLiteral("Select * from categorie where MenuSiteCategorie=True"), "Libellecategorie");
        elargir(categories, 0);
        for (const QString& libelleCategorie : categories)
            m_travail.htmax = std::max<int32_t>(m_travail.htmax,
                                                HauteurTexte(libelleCategorie, m_travail.ft, m_travail.lgmax));
        m_travail.htmax = AvecPourcentage(m_travail.htmax, m_travail.HautPlus);
        m_hauteur = m_travail.htmax;
    } else {
        m_travail.htmax = m_hauteur;
    }
    libelle(QStringLiteral("Création des boutons"));

    const QString modele = fichierModele();
    // Tested ahead of porteOuverte so that a missing model gets a message; a missing mask or a
    // size below 1 ends silently.
    if (!QFileInfo(modele).isFile()) {
        MsgBox(QStringLiteral("Image modèle manquante !"), vbCritical, QStringLiteral("Erreur"));
        return;
    }
    if (!porteOuverte())
        return;
    const QString prefixe = m_travail.typegen == QLatin1String("Pages") ? QStringLiteral("page") : QStringLiteral("categ");
    // CreerBouton saves whatever m_image holds, so each colour is painted just before its file is
    // written.
    peindre(m_travail.CouleurCaseMenu);
    CreerBouton(m_travail.sfichbouton + prefixe);
    peindre(m_travail.CouleurCaseMenuSel);
    CreerBouton(m_travail.sfichbouton + prefixe + QStringLiteral("_sel"));
}

void GenerateurBoutons::GenererUnePage()
{
    const int32_t largeur = m_travail.lgmax;
    elargir({m_travail.libellepage}, 10);
    const int32_t hauteur = AvecPourcentage(HauteurTexte(m_travail.libellepage, m_travail.ft, m_travail.lgmax - 10),
                                            m_travail.HautPlus);
    if (hauteur > m_hauteur || m_travail.lgmax > largeur) {
        // This page needs taller or wider buttons than every other menu page: the shared page
        // buttons are made again at its size, the selected one in the selected cell's colour.
        m_hauteur = std::max(m_hauteur, hauteur);
        // GenererBouton must see "Pages" here: it then takes m_hauteur as the height and writes
        // the files under the page prefix.
        m_travail.typegen = QStringLiteral("Pages");
        GenererBouton();
        return;
    }
    m_travail.htmax = m_hauteur;
    if (!porteOuverte())
        return;
    peindre(m_travail.CouleurCaseMenu);
    const QString sortie = m_travail.sfichbouton + QStringLiteral("page_") + QString::number(m_travail.numpage);
    CreerBouton(sortie);
    CreerBouton(sortie + QStringLiteral("_sel"));
}

void GenerateurBoutons::GenererUnBouton()
{
    // The width is left as given, without elargir, so a long label makes the button taller
    // instead.
    m_travail.htmax = std::max<int32_t>(m_travail.htmax, HauteurTexte(m_travail.nom, m_travail.ft, m_travail.lgmax - 10));
    m_hauteur = m_travail.htmax;
    if (!porteOuverte())
        return;
    peindre(m_travail.CouleurCaseMenu);
    const QString sortie = m_travail.sfichbouton + QStringLiteral("genbouton_") + QString::number(m_travail.numimage);
    CreerBouton(sortie);
    // The extension has to follow the same Comp test as in CreerBouton. When the gate is closed,
    // m_fichier is left as it was.
    m_fichier = sortie + (m_travail.Comp != 0 ? QStringLiteral(".png") : QStringLiteral(".jpg"));
}

void GenerateurBoutons::CreerModeleBouton(const QString& modele, const QString& masque,
                                          OrvaneImageLib::CouleurRvb cellule, int32_t largeur,
                                          OrvaneImageLib::CouleurRvb menu, int32_t hauteur)
{
    m_image = QImage(largeur, hauteur, QImage::Format_RGB32);
    m_image.fill(Qt::white);
    if (personnalise()) {
        // The user's own picture keeps its colours and has no transparent colour.
        OrvaneImageLib::OvxFilePeintMaskCopyTo(m_image, modele, masque, 3, 3, cellule.rouge, cellule.vert,
                                               cellule.bleu, menu.rouge, menu.vert, menu.bleu, 0);
        m_transparente = {-1, -1, -1};
        m_drapeaux = -1;
        return;
    }
    // A model much larger than the button is read and painted at twice the button's size.
    const OrvaneImageLib::ModeleLu lu = OrvaneImageLib::LireModele(modele, masque, m_image.size());
    const QImage peinte = OrvaneImageLib::PeindreModele(lu.modele, lu.masque, true, cellule, menu);
    OrvaneImageLib::OvxRedim2(m_image, peinte);
    // The model's corner shows the menu colour: that colour is let through where the menu shows.
    const QRgb coin = peinte.pixel(0, peinte.height() - 1);
    m_transparente = {qRed(coin), qGreen(coin), qBlue(coin)};
    m_drapeaux = 0;
}

void GenerateurBoutons::CreerBouton(const QString& sortie)
{
    // Either separator may end the folder; with none, barre is -1, dossier is empty and nom is the
    // whole text.
    const qsizetype barre = std::max(sortie.lastIndexOf(QLatin1Char('/')), sortie.lastIndexOf(QLatin1Char('\\')));
    const QString dossier = sortie.left(barre + 1);
    const QString nom = sortie.mid(barre + 1);
    const QString temp = dossier + QStringLiteral("temp/");
    QDir().mkpath(temp);
    for (const QString& extension : {QStringLiteral(".jpg"), QStringLiteral(".png")}) {
        const QString copie = temp + QStringLiteral("copie_") + nom + extension;
        // A copy already there is left alone, so repeated runs keep the oldest picture and not the
        // last generated one. Both extensions are looked at because Comp may differ from one run
        // to the next.
        if (QFileInfo(sortie + extension).isFile() && !QFileInfo::exists(copie))
            FichierTexte::CopierSur(sortie + extension, copie);
    }
    if (m_travail.Comp != 0)
        OrvaneImageLib::OvxSaveImage(m_image, sortie + QStringLiteral(".png"), OrvaneImageLib::TypePng, m_drapeaux,
                                     m_drapeaux, m_transparente.rouge, m_transparente.vert, m_transparente.bleu);
    else
        OrvaneImageLib::OvxSaveImage(m_image, sortie + QStringLiteral(".jpg"), OrvaneImageLib::TypeJpeg, m_drapeaux,
                                     m_drapeaux, m_transparente.rouge, m_transparente.vert, m_transparente.bleu);
    ++m_ecrites;
}

QString GenerateurBoutons::fichierModele() const
{
    return CheminModele::Fichier(m_travail.TypBouton, m_travail.chemin);
}

bool GenerateurBoutons::personnalise() const
{
    return CheminModele::EstPersonnalise(m_travail.TypBouton);
}

// Callers set htmax first, as it is tested here. A model of the user's own needs no mask file; the
// others do.
bool GenerateurBoutons::porteOuverte() const
{
    if (m_travail.lgmax < 1 || m_travail.htmax < 1 || m_travail.TypBouton.isEmpty())
        return false;
    const QString modele = fichierModele();
    return QFileInfo(modele).isFile() && (personnalise() || QFileInfo(OrvaneImageLib::CheminMasque(modele)).isFile());
}

void GenerateurBoutons::elargir(const QStringList& libelles, int32_t retrait)
{
    // Widens only; a label that already fits leaves lgmax as it is.
    for (const QString& l : libelles)
        m_travail.lgmax = std::max(m_travail.lgmax, LimiteUneLigne(l, m_travail.ft) + retrait);
}

void GenerateurBoutons::libelle(const QString& texte)
{
    if (QuandLibelle)
        QuandLibelle(texte);
}

void GenerateurBoutons::peindre(int32_t couleurCase)
{
    // lgmax and htmax must be final here, as they fix the size of m_image.
    const QString modele = fichierModele();
    CreerModeleBouton(modele, OrvaneImageLib::CheminMasque(modele), composantes(couleurCase), m_travail.lgmax,
                      composantes(m_travail.CouleurMenu), m_travail.htmax);
}
