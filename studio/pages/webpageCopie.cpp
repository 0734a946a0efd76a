// Copies of a page and of its lines.
#include "studio/pages/webpage.h"

#include "platform/base/Essayer.h"
#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "platform/db/Recordset.h"
#include "cells/WebLigne.h"

#include <QCoreApplication>
#include <functional>

namespace {

// The command time-out is shorter while lines are copied, then back to the usual one.
class DelaiCopie
{
public:
    // The guard works by scope: a copying method declares one at its top, and the shorter time-out
    // holds until that method is left. A null connection is accepted and then nothing is set.
    explicit DelaiCopie(Connexion* connexion) : m_connexion(connexion)
    {
        if (m_connexion)
            m_connexion->SetCommandTimeout(15);
    }
    // Runs on every way out of the method, the early return of Copier included. The value put back
    // is the fixed 30, not one read beforehand.
    ~DelaiCopie()
    {
        if (m_connexion)
            m_connexion->SetCommandTimeout(30);
    }
    // A second guard on the same connection would put 30 back at its own end, while the first
    // still needs the short time-out.
    DelaiCopie(const DelaiCopie&) = delete;
    DelaiCopie& operator=(const DelaiCopie&) = delete;

private:
    Connexion* m_connexion;
};

const QString RequeteLignes = QStringLiteral("Select * from Ligne where Numpage = ? ORDER BY PositionLigne");

} // namespace

int32_t webpage::Copier(Connexion* conVezuzIde)
{
    DelaiCopie delai(ConnexionPage);

    // Stays the answer when no question is installed, so a copy can run without a window.
    int32_t choix = WebLigne::GarderContenu;
    if (QuestionCopie* question = QuestionCopie::Courant())
        choix = question->Ouvrir();
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();

    webpage copie;
    int32_t nouvelle = -1;
    try {
        // The row is made before anything else because its number is what each copied line is
        // attached to.
        nouvelle = copie.Initialiser(TypePage, ConnexionPage, false, -1, QStringLiteral("Standard"));
    } catch (const Erreur&) {
        // Without its row the copy would have nothing to receive the lines.
        return -1;
    }

    // Works on a temporary, so this page keeps its own name. Every "$" goes, not just a leading
    // one: "$Accueil" gives "Copie de Accueil".
    copie.NomPage = QStringLiteral("Copie de ") + QString(NomPage).remove(QLatin1Char('$'));
    copie.TitrePage = copie.NomPage;
    copie.AlignTitre = AlignTitre;
    copie.CouleurFondPage = CouleurFondPage;
    copie.CouleurFondTitrePage = CouleurFondTitrePage;
    copie.CouleurPageUse = CouleurPageUse;
    copie.CouleurTitreUse = CouleurTitreUse;
    copie.MaxLignePage = MaxLignePage;
    copie.ModelePage = ModelePage;
    copie.PageHeight = PageHeight;
    copie.PageWidth = PageWidth;
    copie.PagePopup = PagePopup;
    copie.ReferentPage = ReferentPage;
    copie.SpecifiquePage = SpecifiquePage;
    copie.StyleLien = StyleLien;
    copie.StyleTitrePage = StyleTitrePage;
    copie.TypePage = TypePage;
    copie.VisibleMenuPage = VisibleMenuPage;
    copie.CoordVisible = CoordVisible;
    copie.DateVisible = DateVisible;
    copie.FontPage = FontPage;
    copie.StyleTitreLigne = StyleTitreLigne;
    copie.ModifPage = true;
    // The background picture itself is not carried over, so there is nothing to tile.
    copie.ImgFondRepeat = false;
    Essayer([&] {
        // Enregistrer takes the flag by reference and may change it, hence a variable rather than
        // a literal.
        bool bouton = true;
        copie.Enregistrer(bouton);
    });

    Essayer([&] {
        Recordset lignes;
        lignes.Open(RequeteLignes, ConnexionPage, Recordset::LectureSeule, {numpage});
        while (!lignes.Eof()) {
            const int32_t numligne = Basic::CLng(lignes.Field("NumLigne"));
            // One attempt for each line: a line that fails is skipped, and MoveNext outside it
            // still advances the loop.
            Essayer([&] {
                WebLigne ligne;
                ligne.Ouvrir(numligne, ConnexionPage, conVezuzIde, false, 0);
                ligne.Copier(choix, nouvelle);
            });
            lignes.MoveNext();
        }
    });
    return nouvelle;
}

int32_t webpage::CopierFrom(int32_t num, const QString& chemin, Connexion* conAutre)
{
    DelaiCopie delai(ConnexionPage);
    Essayer([&] {
        Recordset lignes;
        lignes.Open(RequeteLignes, conAutre, Recordset::LectureSeule, {num});
        // Only a leading "$" is dropped here: "$Accueil" gives "Accueil", while "A$B" stays as it
        // is.
        const QString libelle = NomPage.startsWith(QLatin1Char('$')) ? NomPage.mid(1) : NomPage;
        while (!lignes.Eof()) {
            const int32_t numligne = Basic::CLng(lignes.Field("NumLigne"));
            Essayer([&] {
                WebLigne ligne;
                ligne.Ouvrir(numligne, conAutre, conAutre, false, 0);
                // CopierTo may return nothing; there is then no line to save.
                if (auto copie = ligne.CopierTo(numpage, chemin, ConnexionPage, libelle))
                    copie->Enregistrer();
            });
            lignes.MoveNext();
        }
    });
    return 0;
}

int32_t webpage::getNbLigne()
{
    Recordset rs;
    rs.Open(QStringLiteral("Select count(numligne) as cpte from ligne where numpage = ?"),
            ConnexionPage, Recordset::LectureSeule, {numpage});
    return rs.Eof() ? 0 : int32_t(rs.Entier("cpte", 0));
}

bool webpage::ExisteDansCollection(const QString& cle, Collection<QString>& collection)
{
    if (!collection.Exists(cle))
        return false;
    // A key that is present with an empty text counts as absent.
    return !collection.Item(cle).isEmpty();
}
