/*
 * Creates, loads, saves and deletes an e-mail form kept in three tables: its settings in EMAIL,
 * its fields in EMAIL_Champ and their list values in EMAIL_Valeur. Initialiser or Ouvrir must come
 * first, because they set the connection and the form number that Enregistrer and supprimer use. A
 * save rewrites the settings row but deletes and inserts all fields and values, which therefore
 * get new numbers. Ouvrir and Enregistrer end by keeping a text fingerprint of the form, and
 * VerifModif compares the present state with it.
 */
#include "cells/formulaire/webemail.h"

#include "cells/NomsObjets.h"
#include "cells/formulaire/AdresseMailSite.h"
#include "platform/base/Basic.h"
#include "platform/db/Connexion.h"
#include "platform/db/ProchainNumero.h"
#include "platform/db/Recordset.h"

using Basic::CBool;
using Basic::CInt;
using Basic::CLng;
using Basic::IsNull;

const QString webemail::Type = QStringLiteral("Email");
const QString webemail::AdresseExemple = QStringLiteral("contact@exemple.fr");

namespace {

// Serves three purposes according to the number bound: reading a form, updating it, or, with -1,
// getting an empty set to insert into.
const QString SelectEmail = QStringLiteral("Select * From EMAIL where NumEmail = ?");

// The settings a new form starts with, before its row is first saved.
constexpr int32_t CouleurBlanche = 0xFFFFFF;
constexpr int32_t LargeurNeuve = 250;
// What a row made by Initialiser and never saved gives back.
constexpr int32_t LargeurSansValeur = 100;
constexpr int32_t PrioriteNormale = 3;
const QString BoutonParDefaut = QStringLiteral("Envoyer");

} // namespace

webemail::webemail()
{
    DestinataireEmail = AdresseMailSite::Courante();
    MustBeExported = true;
}

webemail::~webemail() = default;

// A recipient that is empty or made of spaces falls back to the site's current address. The stored
// text is not changed, so the fallback follows the site's address.
QString webemail::Destinataire() const
{
    const QString destinataire = DestinataireEmail.trimmed();
    return destinataire.isEmpty() ? AdresseMailSite::Courante() : destinataire;
}

::ColChamp& webemail::ColChamp()
{
    // The collection is created on first use, so callers get a usable reference even for a form
    // that has no fields.
    if (!m_champs)
        m_champs = std::make_shared<::ColChamp>();
    return *m_champs;
}

void webemail::SetColChamp(std::shared_ptr<::ColChamp> champs)
{
    // The collection is shared, not copied. A null pointer is accepted: the next ColChamp() then
    // creates an empty list.
    m_champs = std::move(champs);
}

int32_t webemail::Initialiser(Connexion* con, Connexion* conweb, int32_t TypePage)
{
    (void)conweb;
    (void)TypePage;
    ConnexionEmail = con;
    NomEmail = QStringLiteral("Nouveau");
    DestinataireEmail = AdresseMailSite::Courante();
    SujetEmail = QStringLiteral("Message depuis le site");
    MustBeExported = true;
    CouleurChamps = CouleurBlanche;
    StyleFormulaire = -1;
    StyleChamps = -1;
    // The width, like the colour, the styles and the priority, is set in memory but not written to
    // the row below. Until a save, Ouvrir therefore finds no stored width and gives 100, not this
    // 250.
    LargeurChamps = LargeurNeuve;
    Priority = PrioriteNormale;
    SmtpOrvane = true;
    // The number is reserved before the row is added because the row carries it, and it is also
    // what the caller receives.
    NumEmail = ProchainNumero(ConnexionEmail, QStringLiteral("Email"), QStringLiteral("NumEmail"));

    Recordset rs;
    // No row has the number -1: an empty set to add to.
    rs.Open(SelectEmail, ConnexionEmail, Recordset::MiseAJour, {-1});
    rs.AddNew();
    rs["NomEmail"] = NomEmail;
    rs["DestinataireEmail"] = DestinataireEmail;
    rs["SujetEmail"] = SujetEmail;
    rs["NumEmail"] = NumEmail;
    rs["SmtpOrvane"] = true;
    rs["TexteBouton"] = BoutonParDefaut;
    rs.Update();
    rs.Close();
    Modif = false;
    return NumEmail;
}

bool webemail::Ouvrir(int32_t num, Connexion* con, Connexion* conweb, const QString& chemsrc)
{
    (void)conweb;
    (void)chemsrc;
    ConnexionEmail = con;
    bool lu = false;
    {
        Recordset rs;
        rs.Open(SelectEmail, ConnexionEmail, Recordset::LectureSeule, {num});
        // When no row has this number the settings keep their earlier values, while the fields are
        // still looked up and the method still returns true.
        lu = !rs.Eof();
        if (lu) {
            NumEmail = CLng(rs.Field("NumEmail"));
            DestinataireEmail = rs.Field("DestinataireEmail").toString();
            NomEmail = rs.Field("NomEmail").toString();
            SujetEmail = rs.Field("SujetEmail").toString();
            SmtpOrvane = CBool(rs.Field("SmtpOrvane"));
            MustBeExported = CBool(rs.Field("MustBeExported"));
            CouleurChamps = rs.Entier("CouleurChamps", CouleurBlanche);
            StyleFormulaire = rs.Entier("NumStyleFormulaire", -1);
            StyleChamps = rs.Entier("NumStyleChamps", -1);
            LargeurChamps = rs.Entier("LargeurChamps", LargeurSansValeur);
            Priority = rs.Entier("Priority", PrioriteNormale);
            TexteBouton = rs.Texte("TexteBouton", BoutonParDefaut);
        }
    }

    // The object manager opens one instance again and again: the list starts afresh each time.
    ::ColChamp& champs = ColChamp();
    // Without this, opening a form twice in the same instance would add its fields after those
    // already there.
    champs.Clear();
    Recordset rsChamps;
    rsChamps.Open(QStringLiteral("Select * From EMAIL_Champ where NumEmail = ? order by PositionChamp"),
                  ConnexionEmail, Recordset::LectureSeule, {num});
    // Stored positions 1, 2 and 5 become 1, 2 and 3, the unbroken run that the editor's move
    // commands rely on.
    int32_t position = 1;
    while (!rsChamps.Eof()) {
        const int32_t numchamp = CLng(rsChamps.Field("numchamp"));
        // Each field gets a collection of its own, filled before the field is added and then
        // handed to it.
        auto valeurs = std::make_shared<::ColValeur>();
        Recordset rsValeurs;
        rsValeurs.Open(QStringLiteral("Select NumValeur, ContenuValeur, PositionValeur From EMAIL_Valeur "
                                      "where NumChamp = ? order by PositionValeur"),
                       ConnexionEmail, Recordset::LectureSeule, {numchamp});
        while (!rsValeurs.Eof()) {
            // Unlike the fields, values keep their stored positions.
            valeurs->Add(CLng(rsValeurs.Field("NumValeur")), rsValeurs.Texte("ContenuValeur"), numchamp,
                         CInt(rsValeurs.Field("PositionValeur")));
            rsValeurs.MoveNext();
        }
        // Positions are given again from 1 in stored order, closing any gap.
        Champ& champ = champs.Add(numchamp, rsChamps.Texte("LibelléChamp"), CLng(rsChamps.Field("TypeChamp")), num,
                                  CInt(position), valeurs, rsChamps.OuiNon("ChampRequis", false),
                                  rsChamps.OuiNon("ChampReply", false));
        champ.ValOuiNon = rsChamps.OuiNon("ValOuiNon", false);
        ++position;
        rsChamps.MoveNext();
    }
    Modifie = -1;
    // Taken after the positions are renumbered, so closing a gap does not count as a change. A
    // missing row leaves the fingerprint empty, and VerifModif then returns false.
    m_empreinteStockee = lu ? empreinte() : QString();
    return true;
}

bool webemail::Enregistrer(bool copy_file, bool new_file)
{
    (void)copy_file;
    (void)new_file;
    {
        Recordset rs;
        rs.Open(SelectEmail, ConnexionEmail, Recordset::MiseAJour, {NumEmail});
        // The settings are updated in an existing row only; this step does not insert one. The
        // fields below are written in either case.
        if (!rs.Eof()) {
            rs["NomEmail"] = NomEmail;
            rs["DestinataireEmail"] = DestinataireEmail;
            rs["SujetEmail"] = SujetEmail;
            // Written as true whatever the member holds.
            rs["MustBeExported"] = true;
            rs["CouleurChamps"] = CouleurChamps;
            rs["NumStyleFormulaire"] = StyleFormulaire;
            rs["NumStyleChamps"] = StyleChamps;
            rs["LargeurChamps"] = LargeurChamps;
            rs["SmtpOrvane"] = SmtpOrvane;
            rs["Priority"] = Priority;
            rs["TexteBouton"] = TexteBouton;
            rs.Update();
        }
    }

    {
        Recordset anciens;
        anciens.Open(QStringLiteral("Select numchamp From [EMAIL_Champ] Where NumEmail = ?"), ConnexionEmail,
                     Recordset::LectureSeule, {NumEmail});
        // Values are linked to the form only through their field's number, so they have to go
        // while the field rows can still be listed.
        while (!anciens.Eof()) {
            ConnexionEmail->Execute(QStringLiteral("delete * from [EMAIL_Valeur] Where NumChamp = ?"),
                                    {anciens.Field("numchamp")});
            anciens.MoveNext();
        }
    }
    ConnexionEmail->Execute(QStringLiteral("delete * From [EMAIL_CHAMP] Where NumEmail = ?"), {NumEmail});

    Recordset lignesChamps;
    // Both sets start empty (the form's fields were just deleted, no value has the number -1).
    lignesChamps.Open(QStringLiteral("Select * From [EMAIL_Champ] Where NumEmail = ?"), ConnexionEmail,
                      Recordset::MiseAJour, {NumEmail});
    Recordset lignesValeurs;
    lignesValeurs.Open(QStringLiteral("Select * From [EMAIL_Valeur] Where NumValeur = ?"), ConnexionEmail,
                       Recordset::MiseAJour, {-1});
    ::ColChamp& champs = ColChamp();
    // Rows are written in index order, but Ouvrir reads them by position. A field with index 1
    // moved to position 2 thus comes back with index 2, and indexes must not be relied on across a
    // reload.
    for (int i = 1; i <= champs.Count(); ++i) {
        Champ& champ = champs.Item(i);
        // The new number is stored in the field as well, because the value rows below take it from
        // there.
        champ.numchamp = ProchainNumero(ConnexionEmail, QStringLiteral("[EMAIL_Champ]"), QStringLiteral("NumChamp"));
        lignesChamps.AddNew();
        lignesChamps["numchamp"] = champ.numchamp;
        lignesChamps["LibelléChamp"] = champ.LibelleChamp;
        lignesChamps["TypeChamp"] = champ.TypeChamp;
        lignesChamps["NumEmail"] = NumEmail;
        lignesChamps["PositionChamp"] = champ.PositionChamp;
        lignesChamps["ChampRequis"] = champ.ChampRequis;
        lignesChamps["ChampReply"] = champ.ChampReply;
        lignesChamps["ValOuiNon"] = champ.ValOuiNon;
        lignesChamps.Update();
        ::ColValeur& valeurs = champ.ColValeur();
        for (int j = 1; j <= valeurs.Count(); ++j) {
            valeur& v = valeurs.Item(j);
            v.NumValeur =
                ProchainNumero(ConnexionEmail, QStringLiteral("[EMAIL_Valeur]"), QStringLiteral("NumValeur"));
            lignesValeurs.AddNew();
            lignesValeurs["NumValeur"] = v.NumValeur;
            lignesValeurs["ContenuValeur"] = v.ContenuValeur;
            // The field's new number, whatever the value held.
            lignesValeurs["numchamp"] = champ.numchamp;
            lignesValeurs["PositionValeur"] = v.PositionValeur;
            lignesValeurs.Update();
        }
    }
    // The fingerprint leaves out the field and value numbers, so the renumbering done by this save
    // does not show as a change.
    m_empreinteStockee = empreinte();
    return false;
}

void webemail::supprimer(int32_t numcase)
{
    ConnexionEmail->Execute(QStringLiteral("DELETE FROM Email Where NumEmail = ?"), {NumEmail});
    {
        Recordset rs;
        // The field rows serve to find the values, so they are deleted after them. The object in
        // memory keeps its contents.
        rs.Open(QStringLiteral("SELECT NumChamp FROM Email_Champ Where NumEmail = ?"), ConnexionEmail,
                Recordset::LectureSeule, {NumEmail});
        while (!rs.Eof()) {
            ConnexionEmail->Execute(QStringLiteral("DELETE FROM Email_Valeur WHERE NumChamp = ?"),
                                    {rs.Field("NumChamp")});
            rs.MoveNext();
        }
    }
    ConnexionEmail->Execute(QStringLiteral("DELETE FROM Email_Champ WHERE NumEmail = ?"), {NumEmail});
    NomsObjets::SupprimerCasesObjet(*ConnexionEmail, Type, NumEmail, numcase);
}

// True means that nothing has changed since the last Ouvrir or Enregistrer; false means a
// difference, or no fingerprint to compare with.
bool webemail::VerifModif()
{
    // No stored column tells whether the fields or their values changed: the whole form is
    // compared with what was read.
    return !m_empreinteStockee.isEmpty() && empreinte() == m_empreinteStockee;
}

// Builds one line for the settings and one per field, its values at the end: a field "Taille" of
// kind 2 at position 1, with no flags and the values S and M, gives "Taille|2|1|0|0|0|1=S|2=M".
// Positions are included, so moving a field or value counts as a change, and moving it back
// cancels it. A new setting must be added here for VerifModif to notice it.
QString webemail::empreinte()
{
    QStringList lignes{QStringList{QString::number(NumEmail), NomEmail, DestinataireEmail, SujetEmail, QString::number(CouleurChamps),
                                   QString::number(StyleFormulaire), QString::number(StyleChamps),
                                   QString::number(LargeurChamps), QString::number(SmtpOrvane),
                                   QString::number(Priority), TexteBouton}
                           .join(QLatin1Char('|'))};
    ::ColChamp& champs = ColChamp();
    for (int i = 1; i <= champs.Count(); ++i) {
        Champ& champ = champs.Item(i);
        QStringList ligne{champ.LibelleChamp, QString::number(champ.TypeChamp), QString::number(champ.PositionChamp),
                          QString::number(champ.ChampRequis), QString::number(champ.ChampReply),
                          QString::number(champ.ValOuiNon)};
        ::ColValeur& valeurs = champ.ColValeur();
        for (int j = 1; j <= valeurs.Count(); ++j)
            ligne << QString::number(valeurs.Item(j).PositionValeur) + QLatin1Char('=') + valeurs.Item(j).ContenuValeur;
        lignes << ligne.join(QLatin1Char('|'));
    }
    return lignes.join(QLatin1Char('\n'));
}

int32_t webemail::TailleObjet()
{
    // Builds the whole preview at each call to measure it. The result counts the text's UTF-16
    // units, not bytes.
    return int32_t(Previsu().size());
}

QString webemail::Exporter(const ParametresExport& parametres)
{
    (void)parametres;
    // The parameters have no effect: the result is that of the overload without arguments.
    return Exporter();
}

QString webemail::Previsu(const ParametresPrevisu& parametres)
{
    (void)parametres;
    return Previsu();
}
