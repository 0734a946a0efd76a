#pragma once

#include "platform/db/DescriptionColonnes.h"
#include "platform/db/StockageLignes.h"
#include "platform/db/TypeChamp.h"

#include <QAnyStringView>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

class InstructionSqlite;
struct sqlite3_stmt;

class Connexion;

// The rows of one query. A read-only set is read from SQLite as it is walked; the first call
// that needs the whole set (the count, a move back, a search) and every write made on the
// connection meanwhile read the rest at once, so that writes made while walking a set never
// disturb the walk and the count is exact. A set opened for update is read whole at the open.
// Fields are found by name without regard to case; a Null is an invalid QVariant, apart from an
// empty text. Opened for update, a set over one table can change, add and delete its rows;
// values written are converted to the column's type as the original engine converted them.
class Recordset
{
public:
    enum Mode { LectureSeule, MiseAJour };

    // Write access to one field: rs["NomPage"] = "Accueil"; QVariant v = rs["NomPage"];
    class Champ
    {
    public:
        operator QVariant() const { return m_rs->Field(m_name); }
        QVariant Value() const { return m_rs->Field(m_name); }
        Champ& operator=(const QVariant& value)
        {
            m_rs->SetField(m_name, value);
            return *this;
        }

    private:
        friend class Recordset;
        Champ(Recordset* rs, QAnyStringView name) : m_rs(rs), m_name(name) {}
        Recordset* m_rs;
        QAnyStringView m_name;
    };

    Recordset();
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // The source is an Access SQL text or a table name.
    void Open(const QString& source, Connexion* connexion, Mode mode = LectureSeule,
              const QVariantList& parameters = {});
    void Close();
    bool EstOuvert() const { return m_open; }

    // An empty set is at both ends at once.
    bool Eof() const { return m_position >= m_rowCount || m_liveRows == 0; }
    bool Bof() const { return m_position < 0 || m_liveRows == 0; }
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    int RecordCount();

    int FieldCount() const { return int(m_description->colonnes.size()); }
    QString FieldName(int index) const;
    TypeChamp FieldType(int index) const;

    // Raises Erreur 3265 for a name that is not a column of the set, 3021 with no current row.
    QVariant Field(QAnyStringView name) const;
    QVariant Field(int index) const;
    void SetField(QAnyStringView name, const QVariant& value);
    Champ operator[](QAnyStringView name) { return Champ(this, name); }
    QVariant operator[](QAnyStringView name) const { return Field(name); }

    // A field read as the program's own types: `defaut` stands for a Null; any other value is
    // converted as Basic converts it (Erreur 13 for a text that is not a number, 6 out of range).
    // A name that is not a column raises 3265, as Field does: callers reading a column that older
    // databases lack catch it themselves.
    QString Texte(QAnyStringView name, const QString& defaut = QString()) const;
    int32_t Entier(QAnyStringView name, int32_t defaut) const;
    bool OuiNon(QAnyStringView name, bool defaut) const;

    // Writes (open for update only). Field writes on the current row start an edit that
    // Update saves; moving to another row saves it too, as the original engine did.
    void AddNew();
    void Update();
    void CancelUpdate();
    void Delete();
    bool EditionEnCours() const { return m_edit != Edition::Aucune; }

    // Reads every row still to come now; the connection calls it before any write.
    void LireTout();

    // Searches forward from the current row (after skipping rows) for the first row that meets a
    // criterion "Column op value" (op: = <> < > <= >= LIKE; value: number, 'text' or #date#).
    // Leaves the set on that row and returns true, or at EOF and returns false.
    bool Find(const QString& criterion, int skipRecords = 0);

private:
    using Colonne = DescriptionColonnes::Colonne;
    enum class Edition { Aucune, Modification, Ajout };

    void lireColonnes(InstructionSqlite& statement);
    static void construireIndexNoms(DescriptionColonnes& description);
    int trouverColonne(QAnyStringView name) const;
    [[gnu::noinline]] int chercherColonne(QAnyStringView name, bool bytes) const;
    int colonneOuErreur(QAnyStringView name) const;
    int ligneCourante() const;
    QVariant valeurStockee(int row, int column) const;
    QVariant valeurCellule(const StockageLignes::Cellule& cell, TypeChamp type) const;
    void enregistrerEdition();
    void relireLigne(int row, int64_t rowid);
    void exigerModifiable() const;
    QVariant convertirPourColonne(const QVariant& value, const Colonne& column) const;

    void exigerStockee();
    void lignesStockees();

    Connexion* m_connexion = nullptr;
    QString m_sql;             // the SQLite text, to read the set whole when needed
    QVariantList m_parameters;
    std::unique_ptr<InstructionSqlite> m_stream; // while rows are read as the set is walked
    sqlite3_stmt* m_flux = nullptr;              // its statement, read field by field
    mutable std::vector<QString> m_tampons;      // per column, the text last read from the walk
    void finirFlux();
    bool m_stored = false;     // every row is in m_rows
    Mode m_mode = LectureSeule;
    bool m_open = false;
    QString m_baseTable;       // the table that writes go to

    std::shared_ptr<const DescriptionColonnes> m_description = DescriptionColonnes::Vide();
    StockageLignes m_rows;     // as read at the open
    int m_rowCount = 0;        // rows read plus rows added; a row's position is its number
    QHash<int, QVector<QVariant>> m_changedRows; // rows rewritten or added since the open
    std::vector<bool> m_deleted;
    int m_liveRows = 0;
    int m_position = -1;

    // Names come mostly from literals of the code, the same few in the same order for each row:
    // the names met are kept in the order they were first asked, and the one after the last
    // asked is tried first. A lookup of the same bytes at the same address skips the folding
    // (the bytes are compared, so a reused address holding another name is not mistaken for it).
    struct alignas(64) NomRecent { // one cache line each
        const void* data = nullptr;
        qsizetype size = 0;
        int column = -1;
        char bytes[32];
    };
    bool estNomRecent(const NomRecent& recent, QAnyStringView name) const;
    mutable NomRecent m_recent[16];
    mutable int m_recentsUtilises = 0;
    mutable int m_recentSuivant = 0; // the entry the next lookup tries first

    Edition m_edit = Edition::Aucune;
    QVector<QVariant> m_editValues;
    std::vector<bool> m_editSet;
};
