#include "studio/site/cModeleSite.h"

#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/base/Erreur.h"
#include "platform/db/Recordset.h"

#include <array>
#include <variant>

namespace {

// The columns that may be empty (the chooser writes only the number and the name), in the
// order they are read.
struct ColonneFacultative {
    const char* nom;
    std::variant<QString cModeleSite::*, int32_t cModeleSite::*> membre;
};

const std::array<ColonneFacultative, 14> ColonnesFacultatives = {{
    {"BordureSite", &cModeleSite::BordureSite},
    {"BordureCouleurSite", &cModeleSite::BordureCouleurSite},
    {"ImageFondSite", &cModeleSite::ImageFondSite},
    {"PositionMenuPages", &cModeleSite::PositionMenuPages},
    {"TailleMenuPages", &cModeleSite::TailleMenuPages},
    {"PositionMenuCategories", &cModeleSite::PositionMenuCategories},
    {"TailleMenuCategories", &cModeleSite::TailleMenuCategories},
    {"DecalHauteurRubrique", &cModeleSite::DecalHauteurRubrique},
    {"HauteurRubrique", &cModeleSite::HauteurRubrique},
    {"DecalHauteurPage", &cModeleSite::DecalHauteurPage},
    {"HauteurPage", &cModeleSite::HauteurPage},
    {"BackgroundPosition", &cModeleSite::BackgroundPosition},
    {"BackgroundRepeat", &cModeleSite::BackgroundRepeat},
    {"BackgroundAttachment", &cModeleSite::BackgroundAttachment},
}};

struct Lecture {
    cModeleSite& modele;
    const QVariant& valeur;
    void operator()(QString cModeleSite::*membre) const { modele.*membre = Basic::CStr(valeur); }
    void operator()(int32_t cModeleSite::*membre) const { modele.*membre = Basic::CLng(valeur); }
};

} // namespace

void cModeleSite::Ouvrir(Connexion& connect, const QString& name)
{
    // The name is bound, never spliced into the query: an apostrophe or a pattern character in
    // it cannot change what the query finds. The column compares without regard to case.
    Recordset rs;
    rs.Open(QStringLiteral("select * from ModeleSite where NomModeleSite = ?"), &connect, Recordset::LectureSeule,
            {name});
    if (!rs.Eof()) {
        NumModeleSite = Basic::CLng(rs.Field("NumModeleSite"));
        const QVariant nom = rs.Field("NomModeleSite");
        if (Basic::IsNull(nom))
            throw Erreur::Standard(Erreur::UtilisationNull);
        NomModeleSite = Basic::CStr(nom);
        for (const ColonneFacultative& colonne : ColonnesFacultatives) {
            const QVariant valeur = rs.Field(colonne.nom);
            if (!Basic::IsNull(valeur))
                std::visit(Lecture{*this, valeur}, colonne.membre);
        }
    }
    rs.Close();
}
