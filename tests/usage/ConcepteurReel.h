#pragma once

#include "metabase/ui/PanneauValeurs.h"
#include "metabase/ui/frmCritere.h"
#include "metabase/ui/frmDetailChamp.h"
#include "metabase/ui/frmMetaBase.h"
#include "metabase/ui/frmSaisieValeur.h"
#include "metabase/ui/frmType.h"
#include "tests/support/FenetreModale.h"
#include "tests/usage/AuditDisposition.h"
#include "tests/usage/EcranReel.h"
#include "tests/usage/StudioReel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <functional>

// The studio on the real display with what a road through the data-table designer's windows
// needs: its lists clicked, its dialogs opened by their buttons, shown, audited and answered.
class ConcepteurReelTest : public StudioReelTest
{
protected:
    using StudioReelTest::Cliquer;

    // A click on the entry of the list that reads `texte`; false when it is not listed or the
    // click does not select it.
    static bool Cliquer(QListWidget* liste, const QString& texte)
    {
        const QList<QListWidgetItem*> entrees = liste->findItems(texte, Qt::MatchExactly);
        if (entrees.isEmpty())
            return false;
        EcranReel::CliquerElement(liste, entrees.first());
        return EcranReel::Attendre([&] { return entrees.first()->isSelected(); });
    }
    // A click near the left edge of a check box or option, where its mark is.
    static void Cocher(QAbstractButton* bouton)
    {
        EcranReel::CliquerSouris(bouton, QPoint(6, bouton->height() / 2));
    }
    // The window as it shows, kept in a screenshot and audited.
    void Montrer(QWidget* fenetre, QStringList& problemes)
    {
        if (!EcranReel::AttendreActive(fenetre))
            problemes << fenetre->objectName() + QStringLiteral(" not active");
        Etape(fenetre->objectName());
        AuditDisposition audit(fenetre->objectName() + QStringLiteral(" \"") + fenetre->windowTitle()
                               + QLatin1Char('"'));
        audit.Verifier(fenetre);
        problemes << audit.Defauts();
    }
    // The dialog D that the click on `bouton` opens, shown and audited, then handled by `action`.
    template<typename D>
    void Dialogue(QWidget* bouton, QStringList& problemes, const std::function<void(D&)>& action)
    {
        bool vu = false;
        QuandFenetreModale<D>([&](D& d) {
            vu = true;
            Montrer(&d, problemes);
            action(d);
        });
        if (!bouton->isEnabled())
            problemes << bouton->objectName() + QStringLiteral(" not enabled");
        EcranReel::CliquerSouris(bouton);
        if (!EcranReel::Attendre([&] { return vu; }))
            problemes << QStringLiteral("no dialog after ") + bouton->objectName();
    }
    // A new grouping, then a new table in it, named through the name dialog.
    void GroupementEtTable(frmMetaBase& m, const QString& groupement, const QString& table, QStringList& problemes)
    {
        Dialogue<frmType>(m.CmdAjouteGroupement, problemes, [&](frmType& d) {
            if (!Taper(d.nomtype, groupement))
                problemes << QStringLiteral("grouping name not typed");
            EcranReel::CliquerSouris(d.CmdValider);
        });
        if (!EcranReel::Attendre([&] { return m.TypeObjet->currentText() == groupement; }))
            problemes << QStringLiteral("no grouping listed");
        Dialogue<frmType>(m.addcateg, problemes, [&](frmType& d) {
            if (!Taper(d.nomtype, table))
                problemes << QStringLiteral("table name not typed");
            EcranReel::CliquerSouris(d.CmdValider);
        });
        if (!EcranReel::Attendre([&] { return m.ListCategs->count() == 1; }))
            problemes << QStringLiteral("no table listed");
    }
    // A new criterion of the grouping: its name, its type chosen in the list, its use (0 search,
    // 1 input, 2 both, 3 none).
    void Critere(frmMetaBase& m, const QString& nom, const QString& type, int usage, QStringList& problemes)
    {
        Dialogue<frmCritere>(m.Addchamp, problemes, [&](frmCritere& d) {
            if (!Taper(d.nomcritere, nom))
                problemes << nom + QStringLiteral(": name not typed");
            if (!Choisir(d.ListeType, type))
                problemes << nom + QStringLiteral(": type not chosen");
            Cocher(d.CheckAffiche[usage]);
            EcranReel::CliquerSouris(d.CmdValider);
        });
    }
    // The criterion `nom` chosen among the possible ones and placed in the table by "-->": the
    // field dialog handled by `action`.
    void Placer(frmMetaBase& m, const QString& nom, QStringList& problemes,
                const std::function<void(frmDetailChamp&)>& action)
    {
        if (!Cliquer(m.ListChamps, nom))
            problemes << nom + QStringLiteral(": not among the possible criteria");
        Dialogue<frmDetailChamp>(m.cmdPlus, problemes, action);
    }
    // A value added to the field's list through the value box.
    void AjouterValeur(frmDetailChamp& d, const QString& valeur, QStringList& problemes)
    {
        Dialogue<frmSaisieValeur>(d.frmmul->cmdajout, problemes, [&](frmSaisieValeur& v) {
            if (!Taper(v.val, valeur))
                problemes << valeur + QStringLiteral(": value not typed");
            EcranReel::CliquerSouris(v.CommandValider);
        });
        if (!EcranReel::Attendre([&] { return d.frmmul->Valeurs().contains(valeur); }))
            problemes << valeur + QStringLiteral(": value not listed");
    }
};
