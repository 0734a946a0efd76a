/*
 * Lets the user pick an existing object from a tree and leaves its kind and number in two hidden
 * boxes. Preparer resets the choice, fills Contexte from the calling cell, lists the objects held
 * in tables and runs the first load; Ouvrir then shows the dialog modally. The loader works on the
 * model Arbre, whose observer, set in miroir, copies each change to the tree widget, with m_items
 * linking node keys to items. New items may wait in m_enAttente, so placerEnAttente must run
 * before code relies on their being in the widget.
 */
#include "cells/ui/frmChoixObj.h"

#include "cells/FichiersTemporairesObjet.h"
#include "cells/Tessera.h"
#include "cells/arbres/ChampCleNoeud.h"
#include "cells/arbres/ChargementObjets.h"
#include "cells/arbres/ChargeurArbre.h"
#include "cells/arbres/LecteurObjets.h"
#include "cells/arbres/MarqueursTableau.h"
#include "cells/arbres/PolitiqueArbre.h"
#include "platform/base/Basic.h"
#include "platform/base/Twips.h"
#include "platform/db/Recordset.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"
#include "platform/ui/Sablier.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using Twips::EnPixels;

// Column 0 of each item carries its node key under this role; the click and expand handlers get
// back to the model's node through it.
const int RoleCleChoix = Qt::UserRole + 1;

// A null item gives an empty key, which the click and expand handlers ignore.
QString cleItem(QTreeWidgetItem* item)
{
    return item ? item->data(0, RoleCleChoix).toString() : QString();
}

// The legend's icons, in the order of its labels.
const char* const IconesLegende[] = {"txt", "img", "tableau", "recherche", "compteur",
                                     "flash", "configObjet", "email", "news", "libre"};

} // namespace

// The labels and IconesLegende are read with the same index: entry 3 pairs "Objet recherche" with
// "recherche". A kind added to one list must be added to the other at the same place, since the
// loop in construire runs over the labels' count.
const QStringList& frmChoixObj::Legendes()
{
    static const QStringList legendes{
        QStringLiteral("Objet texte"),   QStringLiteral("Objet image"), QStringLiteral("Objet tableau"),
        QStringLiteral("Objet recherche"), QStringLiteral("Objet compteur"), QStringLiteral("Objet Flash"),
        QStringLiteral("Objet Config"),  QStringLiteral("Objet E-mail"), QStringLiteral("Objet News"),
        QStringLiteral("Objet Libre"),
    };
    return legendes;
}

frmChoixObj::frmChoixObj(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    // The widgets come first: the callbacks that miroir installs work on ArbreObjet.
    construire();
    miroir();
}

frmChoixObj::~frmChoixObj()
{
    // The tree's items go before the model stops telling the view, those of a read cut short too.
    placerEnAttente();
    // The callbacks capture this window, so they must not stay in the model while its members are
    // destroyed.
    Arbre.SetObservateur({});
}

void frmChoixObj::construire()
{
    setObjectName(QStringLiteral("frmChoixObj"));
    setWindowTitle(QStringLiteral("Choix de l'objet à afficher"));
    setFixedSize(EnPixels(0, 0, 6570, 6330).size());

    FrameArbre = new QGroupBox(QStringLiteral("Objets existants"), this);
    FrameArbre->setObjectName(QStringLiteral("FrameArbre"));
    FrameArbre->setGeometry(EnPixels(120, 60, 4215, 5535));
    QFont titre = FrameArbre->font();
    titre.setBold(true);
    titre.setPointSizeF(9.75);
    FrameArbre->setFont(titre);
    ArbreObjet = new QTreeWidget(FrameArbre);
    ArbreObjet->setObjectName(QStringLiteral("ArbreObjet"));
    ArbreObjet->setHeaderHidden(true);
    // The tree keeps the ordinary font: only the frame's caption is bold.
    QFont normale = QApplication::font();
    normale.setBold(false);
    normale.setPointSizeF(QApplication::font().pointSizeF());
    ArbreObjet->setFont(normale);
    ArbreObjet->setGeometry(EnPixels(120, 330, 3975, 5085));

    FrameLegende = new QGroupBox(QStringLiteral("Légende"), this);
    FrameLegende->setObjectName(QStringLiteral("FrameLegende"));
    FrameLegende->setGeometry(EnPixels(4440, 60, 2010, 5535));
    for (int i = 0; i < Legendes().size(); ++i) {
        // One row every 480 twips from 360: the tenth (i = 9) starts at 4680 and its label ends at
        // 4935, inside the frame's 5535.
        const int haut = 360 + i * 480;
        auto* image = new QLabel(FrameLegende);
        image->setObjectName(QStringLiteral("ImageLegende_%1").arg(i));
        image->setGeometry(EnPixels(120, haut, 240, 240));
        image->setPixmap(icone(QString::fromLatin1(IconesLegende[i])).pixmap(16, 16));
        auto* libelle = new QLabel(Legendes().at(i), FrameLegende);
        libelle->setObjectName(QStringLiteral("LabelLegende_%1").arg(i));
        libelle->setGeometry(EnPixels(435, haut, 1500, 255));
    }

    // The result: two boxes the user never sees.
    type = new QLineEdit(this);
    type->setObjectName(QStringLiteral("type"));
    type->hide();
    num = new QLineEdit(this);
    num->setObjectName(QStringLiteral("num"));
    num->hide();

    cmdValider = OutilsFenetre::BoutonDialogue("cmdValider", "ok.png", QStyle::SP_DialogApplyButton,
                                               QStringLiteral("Valider"), this);
    cmdValider->setGeometry(EnPixels(5160, 5700, 510, 510));
    cmdAnnuler = OutilsFenetre::BoutonDialogue("cmdAnnuler", "annuler.png", QStyle::SP_DialogCancelButton,
                                               QStringLiteral("Annuler"), this);
    cmdAnnuler->setGeometry(EnPixels(5820, 5700, 510, 510));

    // The boxes are filled from a click. A current item set by the observer's selectionne callback
    // does not go through here and leaves the choice as it was.
    connect(ArbreObjet, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (item)
            ArbreObjet_NodeClick(cleItem(item));
    });
    connect(ArbreObjet, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { ArbreObjet_Expand(cleItem(item)); });
    connect(cmdValider, &QToolButton::clicked, this, [this] { cmdValider_Click(); });
    connect(cmdAnnuler, &QToolButton::clicked, this, [this] { cmdAnnuler_Click(); });
}

// The legend and the tree's nodes share this cache.
QIcon frmChoixObj::icone(const QString& cle)
{
    return m_icones.Icone(cle);
}

void frmChoixObj::miroir()
{
    ModeleArbre::Observateur o;
    o.ajoute = [this](const NoeudArbre& n) {
        // Filled before it is put in the tree; put in with its brothers of the same read at once,
        // or under its parent while that waits: the tree tells its view once for them all.
        auto* nouvel = new QTreeWidgetItem;
        nouvel->setText(0, n.texte);
        nouvel->setData(0, RoleCleChoix, n.cle);
        nouvel->setIcon(0, icone(n.icone));
        // Null for a parent key that is not in m_items; the item then becomes a top-level one.
        QTreeWidgetItem* parent = m_items.value(n.parent);
        // A parent outside the widget is itself waiting, or hangs under one that is. Attaching the
        // child to it directly lets the whole branch go in with that ancestor.
        if (parent && !parent->treeWidget())
            parent->addChild(nouvel);
        else
            m_enAttente.append(std::pair{parent, nouvel});
        // Recorded even while the item waits, so that children arriving in the same read find
        // their parent.
        m_items.insert(n.cle, nouvel);
    };
    o.retire = [this](const QString& cle) {
        // The item may still be waiting; deleting it then would leave a dead pointer in
        // m_enAttente.
        placerEnAttente();
        QTreeWidgetItem* retire = m_items.take(cle);
        if (!retire)
            return;
        // Cleared beforehand, so that the view does not make a neighbour current when the row
        // goes.
        if (ArbreObjet->currentItem() == retire)
            ArbreObjet->setCurrentItem(nullptr);
        if (QTreeWidgetItem* parent = retire->parent())
            parent->removeChild(retire);
        else
            ArbreObjet->takeTopLevelItem(ArbreObjet->indexOfTopLevelItem(retire));
        // Deleting an item deletes its child items too, while m_items loses just this key:
        // children have to be retired before their parent.
        delete retire;
    };
    // Expanding a node from code runs the Expand handler as the user's expansion does.
    o.developpe = [this](const QString& cle, bool developpe) {
        // setExpanded has no effect on an item that is not yet in a tree widget.
        placerEnAttente();
        if (QTreeWidgetItem* noeud = m_items.value(cle))
            noeud->setExpanded(developpe);
    };
    o.selectionne = [this](const QString& cle) {
        placerEnAttente();
        if (QTreeWidgetItem* noeud = m_items.value(cle)) {
            ArbreObjet->setCurrentItem(noeud);
        } else {
            // An unknown key, the empty one included, clears both the current item and the
            // highlighting.
            ArbreObjet->setCurrentItem(nullptr);
            ArbreObjet->clearSelection();
        }
    };
    o.vide = [this] {
        // Waiting items are put in first so that clear() deletes them with the rest; m_items is
        // emptied after it because its pointers are then dead.
        placerEnAttente();
        ArbreObjet->clear();
        m_items.clear();
    };
    Arbre.SetObservateur(o);
}

// Also gives the waiting items an owner: until they are in the widget or under a parent, nothing
// would delete them.
void frmChoixObj::placerEnAttente()
{
    // Each run of items under one parent goes in at once, in the order they came.
    for (qsizetype debut = 0; debut < m_enAttente.size();) {
        QTreeWidgetItem* parent = m_enAttente.at(debut).first;
        QList<QTreeWidgetItem*> freres;
        qsizetype fin = debut;
        // A run stops where the parent changes. For x and y under A, z at the top, then w under A,
        // there are three runs: x with y, z alone, w alone. Order among brothers is kept.
        for (; fin < m_enAttente.size() && m_enAttente.at(fin).first == parent; ++fin)
            freres << m_enAttente.at(fin).second;
        if (parent)
            parent->addChildren(freres);
        else
            ArbreObjet->addTopLevelItems(freres);
        debut = fin;
    }
    m_enAttente.clear();
}

// The order matters: Contexte is complete before the loader is built on it, and the tables'
// contents are listed before the tree is loaded.
void frmChoixObj::Preparer(Tessera& instance)
{
    // Each opening starts with no choice: validating at once asks for one.
    type->clear();
    num->clear();
    Contexte = ContexteArbres();
    Contexte.connexion = instance.ConnexionCase;
    Contexte.connexionWeb = instance.ConnexionCaseWeb;
    Contexte.dossierDonnees = FichiersTemporairesObjet::DossierDonnees();
    Contexte.TypePage = instance.TypePage;
    Contexte.numligne = instance.numligne;
    Contexte.numcase = instance.numcase;
    Contexte.TypeObjetCase = instance.TypeObjetCase;
    Contexte.NumObjetCase = instance.NumObjetCase;
    // Built before ChargerContenuTableaux, which takes from its policy the kinds to record;
    // without a loader that method would record every kind.
    m_chargeur = std::make_unique<ChargeurArbre>(Arbre, Contexte, PolitiqueArbre::Choix());

    Sablier sablier;
    OutilsFenetre::Executer([&] {
        ChargerContenuTableaux();
        // Without a current loading window the tree is loaded directly, with no progress shown.
        if (ChargementObjets* fenetre = ChargementObjets::Courant())
            fenetre->Ouvrir2(*m_chargeur, instance, instance.TypePage);
        else
            m_chargeur->ChargerArbreInitial();
    });
    // Puts in what the load left waiting, so that the tree is complete when exec() shows it.
    placerEnAttente();
    // The loading met the cell's own table only on its page: the search for it starts now.
    Contexte.TableauImbrique = false;
    // A table cell starts with validation disabled.
    cmdValider->setEnabled(instance.TypeObjetCase != QLatin1String("Tableau"));
}

// The two boxes keep the choice after the dialog closes: the caller reads it with BoiteType and
// BoiteNum, both empty after a cancel. The second parameter is not used.
void frmChoixObj::Ouvrir(Tessera& instance, bool)
{
    Preparer(instance);
    exec();
    Contexte.ObjetsDansTableaux.clear();
}

QString frmChoixObj::BoiteType() const
{
    return type->text();
}

QString frmChoixObj::BoiteNum() const
{
    return num->text();
}

void frmChoixObj::ChargerContenuTableaux()
{
    Contexte.ObjetsDansTableaux.clear();
    // Without a connection the list stays empty, and no object counts as held in a table.
    if (!Contexte.connexion)
        return;
    // The calling table itself is left out: what it holds is still offered.
    const bool tableau = Contexte.TypeObjetCase == QLatin1String("Tableau");
    Recordset rs;
    // For a cell showing table 7, the tables other than 7 are read, so what table 7 holds does not
    // enter the list.
    if (tableau)
        rs.Open(QStringLiteral("SELECT NumTableau FROM Tableau WHERE NumTableau <> ?"), Contexte.connexion,
                Recordset::LectureSeule, {Contexte.NumObjetCase});
    else
        rs.Open(QStringLiteral("SELECT NumTableau FROM Tableau"), Contexte.connexion, Recordset::LectureSeule);
    for (; !rs.Eof(); rs.MoveNext())
        ChargerContenuTableau(QStringLiteral("case_0_Tableau_") + QString::number(rs.Entier("NumTableau", 0)), 1);
}

// Mode 1 records the objects a table holds in Contexte.ObjetsDansTableaux. Any other mode loads
// the key's branch into the tree instead, and does so for a table's key alone.
void frmChoixObj::ChargerContenuTableau(const QString& cle, int mode)
{
    if (mode != 1) {
        if (m_chargeur && ChampCleNoeud(cle, 3) == QLatin1String("Tableau"))
            m_chargeur->Charger(cle);
        return;
    }
    bool ok = false;
    // In a key such as "case_0_Tableau_12", field 3 is the kind and field 4 the number. A number
    // that does not convert leaves the list unchanged.
    const int32_t numero = ChampCleNoeud(cle, 4).toInt(&ok);
    if (!ok)
        return;
    const QStringList& genres = m_chargeur ? m_chargeur->Politique().typesContenus : QStringList();
    // Each marker found in the table's text becomes an entry such as "Image_12". An empty list of
    // kinds in the policy means no filter.
    for (const MarqueurObjet& m : MarqueursTableau(LecteurObjets::TexteTableau(Contexte.dossierDonnees, numero)))
        if (genres.isEmpty() || genres.contains(m.type))
            Contexte.ObjetsDansTableaux << m.type + QLatin1Char('_') + QString::number(m.numero);
}

// Builds the same "kind_number" text that ChargerContenuTableau stores, so the two must change
// together. The comparison is textual: "012" does not match an entry made from 12.
bool frmChoixObj::DejaDansCollection(const QString& type, const QString& numero) const
{
    return Contexte.ObjetsDansTableaux.contains(type + QLatin1Char('_') + numero);
}

// Asks the model rather than the widget, so items still waiting to be placed make no difference.
// The last parameter is not used.
bool frmChoixObj::ObjetDejaDansArbre(const QString& type, const QString& numero, const QString&) const
{
    return Arbre.DansArbre(type, numero);
}

void frmChoixObj::ArbreObjet_NodeClick(const QString& cle)
{
    if (cle.isEmpty())
        return;
    type->setText(ChampCleNoeud(cle, 3));
    const QString numero = ChampCleNoeud(cle, 4);
    // An empty number field stays empty instead of turning into 0; cmdValider_Click relies on this
    // to refuse such a node.
    num->setText(numero.isEmpty() ? QString() : QString::number(Basic::CLng(Basic::Val(numero))));
    // A table is browsed for its contents; it cannot be picked itself.
    cmdValider->setEnabled(type->text() != QLatin1String("Tableau"));
}

// Reached by the user's expansion and by the model's, through the developpe callback. Before
// Preparer has built a loader there is nothing to read from, so the call ends at once.
void frmChoixObj::ArbreObjet_Expand(const QString& cle)
{
    if (cle.isEmpty() || !m_chargeur)
        return;
    // The tree takes no click while a branch is read, and is given back however the read ends.
    const bool actif = ArbreObjet->isEnabled();
    ArbreObjet->setEnabled(false);
    {
        Sablier sablier;
        OutilsFenetre::Executer([&] { m_chargeur->Charger(cle); });
        // The branch's new items go in while the tree is still disabled, so the user does not act
        // on a half-filled branch.
        placerEnAttente();
    }
    ArbreObjet->setEnabled(actif);
}

void frmChoixObj::cmdValider_Click()
{
    // Both boxes are needed: they are empty before the first click, and the number is empty after
    // a click on a node that has none. The dialog stays open so that the user can choose again.
    if (type->text().isEmpty() || num->text().isEmpty()) {
        MsgBox(QStringLiteral(" Pour valider, vous devez sélectionner un objet dans la liste"), vbExclamation);
        return;
    }
    accept();
}

void frmChoixObj::cmdAnnuler_Click()
{
    // Goes through the override below, as Escape does, so both ways of cancelling clear the boxes.
    reject();
}

void frmChoixObj::reject()
{
    // A cancel leaves no choice behind.
    type->clear();
    num->clear();
    QDialog::reject();
}
