#include "cells/ui/frmTessera.h"

#include "cells/DroitsGestionObjets.h"
#include "cells/OccupationStudio.h"
#include "cells/RegistreObjets.h"
#include "cells/Tessera.h"
#include "cells/FichiersTemporairesObjet.h"
#include "cells/arbres/ChampCleNoeud.h"
#include "cells/arbres/ChargeurArbre.h"
#include "cells/arbres/GenresArbre.h"
#include "cells/arbres/ObjetsNonReferences.h"
#include "cells/ui/ControleEditeur.h"
#include "cells/ui/FrmChoixnouvObjet.h"
#include "cells/ui/RegistreControles.h"
#include "platform/base/Erreur.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/ProgramFolder.h"
#include "platform/messages/MessageService.h"
#include "platform/ui/OutilsFenetre.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The window is laid out in twips; the screen shows 15 twips to a pixel at 96 dots per inch.
QRect enPixels(int gauche, int haut, int largeur, int hauteur)
{
    return QRect(gauche / 15, haut / 15, largeur / 15, hauteur / 15);
}

const int RoleCle = Qt::UserRole + 1;

QString cleDe(QTreeWidgetItem* item)
{
    return item ? item->data(0, RoleCle).toString() : QString();
}

} // namespace

frmTessera::frmTessera(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    construire();
}

frmTessera::~frmTessera()
{
    // The controls keep pointers to the edit instances: they go first.
    for (auto& [type, controle] : m_controles)
        delete controle->Widget();
    m_controles.clear();
}

QIcon frmTessera::icone(const QString& cle)
{
    auto it = m_icones.constFind(cle);
    if (it != m_icones.constEnd())
        return *it;
    const QString chemin = ProgramFolder::Fichier(QStringLiteral("\\bmp\\objets\\") + cle + QStringLiteral(".png"));
    const QIcon image = QFile::exists(chemin) ? QIcon(chemin) : QIcon();
    m_icones.insert(cle, image);
    return image;
}

void frmTessera::construire()
{
    setObjectName(QStringLiteral("frmTessera"));
    setWindowTitle(QStringLiteral("Gestion des objets"));
    setFixedSize(enPixels(0, 0, 11940, 8340).size());

    FrameObjet = new QGroupBox(this);
    FrameObjet->setObjectName(QStringLiteral("FrameObjet"));
    FrameObjet->setFlat(true);
    FrameObjet->setGeometry(enPixels(0, 0, 4680, 7740));

    Frame1 = new QGroupBox(QStringLiteral("Objet en cours"), FrameObjet);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(enPixels(120, 60, 4440, 1500));
    Label1 = new QLabel(QStringLiteral("Nom "), Frame1);
    Label1->setGeometry(enPixels(120, 330, 600, 255));
    TextObjSel = new QLineEdit(Frame1);
    TextObjSel->setObjectName(QStringLiteral("TextObjSel"));
    TextObjSel->setEnabled(false);
    TextObjSel->setGeometry(enPixels(720, 300, 3600, 285));
    ObjetSel = new QPushButton(QStringLiteral("Revenir sur l'objet"), Frame1);
    ObjetSel->setObjectName(QStringLiteral("ObjetSel"));
    ObjetSel->setEnabled(false);
    ObjetSel->setGeometry(enPixels(2400, 720, 1920, 375));
    ChoixAutreObjSel = new QCheckBox(QStringLiteral("Choisir un autre objet"), Frame1);
    ChoixAutreObjSel->setObjectName(QStringLiteral("ChoixAutreObjSel"));
    ChoixAutreObjSel->setGeometry(enPixels(120, 1080, 2400, 255));

    Frame2 = new QGroupBox(QStringLiteral("Objets existants"), FrameObjet);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(enPixels(120, 1620, 4440, 6000));
    ArbreObjet = new QTreeWidget(Frame2);
    ArbreObjet->setObjectName(QStringLiteral("ArbreObjet"));
    ArbreObjet->setHeaderHidden(true);
    ArbreObjet->setGeometry(enPixels(120, 300, 4200, 5040));
    CmdCopier = new QPushButton(QStringLiteral("&Copier"), Frame2);
    CmdCopier->setObjectName(QStringLiteral("CmdCopier"));
    CmdCopier->setGeometry(enPixels(120, 5460, 1215, 375));
    CommandSupp = new QPushButton(QStringLiteral("&Supprimer"), Frame2);
    CommandSupp->setObjectName(QStringLiteral("CommandSupp"));
    CommandSupp->setGeometry(enPixels(1440, 5460, 1215, 375));

    ChoixMode = new QPushButton(QStringLiteral("<-- Voir les objets"), this);
    ChoixMode->setObjectName(QStringLiteral("ChoixMode"));
    CommandNew = new QPushButton(QStringLiteral("&Nouvel objet"), this);
    CommandNew->setObjectName(QStringLiteral("CommandNew"));

    Frame = new QWidget(this);
    Frame->setObjectName(QStringLiteral("Frame"));
    TabFonction = new QTabBar(Frame);
    TabFonction->setObjectName(QStringLiteral("TabFonction"));
    TabFonction->addTab(QStringLiteral("Objet"));
    TabFonction->addTab(QStringLiteral("Apercu"));
    TabFonction->addTab(QStringLiteral("Fonctions avancées"));
    PanneauEditeur = new QWidget(Frame);
    PanneauEditeur->setObjectName(QStringLiteral("PanneauEditeur"));
    construireRecherche();

    CommandValider = OutilsFenetre::BoutonImage("CommandValider", QStyle::SP_DialogApplyButton, QString(), this);
    CommandAnnuler = OutilsFenetre::BoutonImage("CommandAnnuler", QStyle::SP_DialogCancelButton, QString(), this);
    CmdFermer = OutilsFenetre::BoutonImage("CmdFermer", QStyle::SP_DialogCloseButton, QString(), this);

    miroir(Existants, ArbreObjet);
    miroir(Resultats, TreeResult);

    connect(CommandValider, &QToolButton::clicked, this, [this] { CommandValider_Click(); });
    connect(CommandAnnuler, &QToolButton::clicked, this, [this] { CommandAnnuler_Click(); });
    connect(CmdFermer, &QToolButton::clicked, this, [this] { CmdFermer_Click(); });
    connect(CommandNew, &QPushButton::clicked, this, [this] { CommandNew_Click(); });
    connect(CommandSupp, &QPushButton::clicked, this, [this] { CommandSupp_Click(); });
    connect(ChoixMode, &QPushButton::clicked, this, [this] { DisposerFenetre(FrameObjet->isVisible() ? 1 : 0); });
    connect(ObjetSel, &QPushButton::clicked, this, [this] {
        if (!NoeudObjSel.isEmpty())
            ArbreObjet_NodeClick(NoeudObjSel);
    });
    connect(ArbreObjet, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { ArbreObjet_NodeClick(cleDe(item)); });
    connect(ArbreObjet, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { ArbreObjet_Expand(cleDe(item)); });
    connect(TreeResult, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { TreeResult_NodeClick(cleDe(item)); });
    connect(TreeResult, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        if (!TreeResult->isVisible() || m_recherche.EnCours())
            return;
        OutilsFenetre::Executer([&] {
            ChargeurArbre chargeur(Resultats, Contexte, PolitiqueArbre::Resultats(criteres()));
            chargeur.Charger(cleDe(item));
        });
    });
    connect(TabFonction, &QTabBar::currentChanged, this, [this](int index) {
        PanneauEditeur->setVisible(index == 0);
        FrameRecherche->setVisible(index == 2);
    });
}

void frmTessera::construireRecherche()
{
    FrameRecherche = new QGroupBox(QStringLiteral("Recherche"), Frame);
    FrameRecherche->setObjectName(QStringLiteral("FrameRecherche"));
    FrameRecherche->setGeometry(enPixels(0, 360, 6420, 6500));
    auto* titre = new QLabel(QStringLiteral("Critères de recherche"), FrameRecherche);
    titre->setStyleSheet(QStringLiteral("color: darkblue"));
    titre->setGeometry(enPixels(120, 855, 3000, 255));
    const int hauts[] = {1095, 1380, 1665};
    const int parRangee[] = {6, 5, 2};
    int rang = 0;
    int colonne = 0;
    for (const CaseGenreRecherche& c : CriteresRecherche::Cases()) {
        auto* boite = new QCheckBox(c.libelle, FrameRecherche);
        boite->setObjectName(c.nom);
        boite->setChecked(true);
        boite->setEnabled(c.active);
        boite->setGeometry(enPixels(120 + colonne * 1020, hauts[rang], 1000, 255));
        CasesGenres.insert(c.nom, boite);
        if (++colonne == parRangee[rang]) {
            colonne = 0;
            ++rang;
        }
    }
    auto* labelNom = new QLabel(QStringLiteral("Nom ressemblant à"), FrameRecherche);
    labelNom->setGeometry(enPixels(120, 1920, 1400, 285));
    ContenuNom = new QLineEdit(FrameRecherche);
    ContenuNom->setObjectName(QStringLiteral("ContenuNom"));
    ContenuNom->setGeometry(enPixels(1560, 1920, 3015, 285));
    auto* labelTexte = new QLabel(QStringLiteral("Texte contenant"), FrameRecherche);
    labelTexte->setGeometry(enPixels(120, 2280, 1400, 285));
    ContenuTexte = new QLineEdit(FrameRecherche);
    ContenuTexte->setObjectName(QStringLiteral("ContenuTexte"));
    ContenuTexte->setGeometry(enPixels(1560, 2280, 3015, 285));
    cmdRecherche = new QPushButton(QStringLiteral("&Rechercher"), FrameRecherche);
    cmdRecherche->setObjectName(QStringLiteral("cmdRecherche"));
    cmdRecherche->setGeometry(enPixels(4920, 2160, 1095, 375));
    auto* labelResultat = new QLabel(QStringLiteral("Résultat de la recherche"), FrameRecherche);
    labelResultat->setStyleSheet(QStringLiteral("color: darkblue"));
    labelResultat->setGeometry(enPixels(120, 2565, 1900, 255));
    TexteResultat = new QLabel(FrameRecherche);
    TexteResultat->setObjectName(QStringLiteral("TexteResultat"));
    TexteResultat->setStyleSheet(QStringLiteral("color: darkred; font-weight: bold"));
    TexteResultat->setGeometry(enPixels(2040, 2565, 2000, 255));
    TreeResult = new QTreeWidget(FrameRecherche);
    TreeResult->setObjectName(QStringLiteral("TreeResult"));
    TreeResult->setHeaderHidden(true);
    TreeResult->setGeometry(enPixels(120, 2820, 6165, 3375));
    ProgressCharge = new QProgressBar(FrameRecherche);
    ProgressCharge->setObjectName(QStringLiteral("ProgressCharge"));
    ProgressCharge->setTextVisible(false);
    ProgressCharge->setGeometry(enPixels(120, 6200, 6165, 255));

    auto* nonUtilises = new QLabel(QStringLiteral("Objets non utilisés"), FrameRecherche);
    nonUtilises->setStyleSheet(QStringLiteral("color: red"));
    nonUtilises->setGeometry(enPixels(3000, 300, 1800, 255));
    CommandNettoyer = new QPushButton(QStringLiteral("&Supprimer"), FrameRecherche);
    CommandNettoyer->setObjectName(QStringLiteral("CommandNettoyer"));
    CommandNettoyer->setGeometry(enPixels(4920, 240, 1215, 375));
    connect(CommandNettoyer, &QPushButton::clicked, this, [this] { CommandNettoyer_Click(); });
    connect(cmdRecherche, &QPushButton::clicked, this, [this] { RefreshListeObjetRecherche(); });
    connect(ContenuNom, &QLineEdit::returnPressed, this, [this] { RefreshListeObjetRecherche(); });
    connect(ContenuTexte, &QLineEdit::returnPressed, this, [this] { RefreshListeObjetRecherche(); });
}

void frmTessera::miroir(ModeleArbre& modele, QTreeWidget* vue)
{
    auto items = std::make_shared<QHash<QString, QTreeWidgetItem*>>();
    ModeleArbre::Observateur o;
    o.ajoute = [this, vue, items](const NoeudArbre& n) {
        QTreeWidgetItem* parent = items->value(n.parent);
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(vue);
        item->setText(0, n.texte);
        item->setData(0, RoleCle, n.cle);
        item->setIcon(0, icone(n.icone));
        items->insert(n.cle, item);
    };
    o.retire = [items](const QString& cle) { delete items->take(cle); };
    o.developpe = [this, items](const QString& cle, bool developpe) {
        if (QTreeWidgetItem* item = items->value(cle)) {
            const bool avant = m_arbreEnChargement;
            m_arbreEnChargement = true; // an expansion made by a load loads nothing more
            item->setExpanded(developpe);
            m_arbreEnChargement = avant;
        }
    };
    o.selectionne = [vue, items](const QString& cle) {
        if (QTreeWidgetItem* item = items->value(cle))
            vue->setCurrentItem(item);
    };
    o.vide = [vue, items] {
        vue->clear();
        items->clear();
    };
    modele.SetObservateur(o);
}

ControleEditeur* frmTessera::ControleAffiche() const
{
    auto it = m_controles.find(m_typeAffiche);
    return it == m_controles.end() ? nullptr : it->second.get();
}

ObjetPage* frmTessera::ObjetAffiche() const
{
    auto it = m_objets.find(m_typeAffiche);
    return it == m_objets.end() ? nullptr : it->second.get();
}

CriteresRecherche frmTessera::criteres() const
{
    CriteresRecherche c = CriteresRecherche::AOuverture();
    for (auto it = CasesGenres.constBegin(); it != CasesGenres.constEnd(); ++it)
        c.Cocher(it.key(), it.value()->isChecked());
    c.ContenuNom = ContenuNom->text();
    c.ContenuTexte = ContenuTexte->text();
    return c;
}

void frmTessera::DisposerFenetre(int mode)
{
    const bool gauche = mode == 0;
    FrameObjet->setVisible(gauche);
    const int x = gauche ? 4800 : 240;
    Frame->setGeometry(enPixels(x, 60, 11940 - x - 120, 7200));
    TabFonction->setGeometry(enPixels(0, 0, 11940 - x - 120, 360));
    PanneauEditeur->setGeometry(enPixels(0, 360, 11940 - x - 120, 6840));
    ChoixMode->setText(gauche ? QStringLiteral("Cacher les objets -->") : QStringLiteral("<-- Voir les objets"));
    ChoixMode->setGeometry(enPixels(240, 7380, 1800, 375));
    CommandNew->setGeometry(enPixels(2160, 7380, 1500, 375));
    CommandValider->setGeometry(enPixels(10800, 7380, 450, 450));
    CmdFermer->setGeometry(enPixels(10800, 7380, 450, 450));
    CommandAnnuler->setGeometry(enPixels(11340, 7380, 450, 450));
    for (auto& [type, controle] : m_controles)
        controle->Widget()->setGeometry(PanneauEditeur->rect());
}

void frmTessera::ChargerArbreInitial()
{
    if (!Existants.Racines().isEmpty())
        return;
    m_arbreEnChargement = true;
    OutilsFenetre::Executer([&] { m_chargeur->ChargerArbreInitial(); });
    m_arbreEnChargement = false;
    if (!Existants.Selection().isEmpty()) {
        NoeudCourant = Existants.Selection();
        if (ChoixAutreObjSel->isChecked() || !NumObjetInitial.isEmpty()) {
            NoeudObjSel = NoeudCourant;
            TextObjSel->setText(Existants.Noeud(NoeudObjSel)->texte);
        }
    }
}

void frmTessera::Ouvrir(Tessera& instance, bool, int32_t TypePage, int32_t numpage)
{
    if (TypePage < -32768 || TypePage > 32767)
        throw Erreur::Standard(Erreur::Depassement);
    OccupationStudio::Tenue occupation;
    CommandNew->setEnabled(false);
    CmdCopier->setEnabled(false);
    CaseCourante = &instance;
    TypePageCourant = TypePage;
    NumPageCourante = numpage;
    instance.TypePage = int16_t(TypePage);
    TailleObjetCourant = 0;

    Contexte = ContexteArbres();
    Contexte.connexion = instance.ConnexionCase;
    Contexte.connexionWeb = instance.ConnexionCaseWeb;
    Contexte.dossierDonnees = FichiersTemporairesObjet::DossierDonnees();
    Contexte.TypePage = TypePage;
    Contexte.numligne = instance.numligne;
    Contexte.numcase = instance.numcase;
    Contexte.TypeObjetCase = instance.TypeObjetCase;
    Contexte.NumObjetCase = instance.NumObjetCase;
    if (instance.ConnexionCase)
        Contexte.ObjetsDansTableaux =
            ObjetsNonReferences::ObjetsDansTableaux(*instance.ConnexionCase, Contexte.dossierDonnees);
    m_chargeur = std::make_unique<ChargeurArbre>(Existants, Contexte, PolitiqueArbre::ObjetsExistants());

    const bool vide = instance.NumObjetCase == -1;
    if (vide) {
        TextObjSel->clear();
        CommandNew->setVisible(true);
        ChoixMode->setVisible(true);
        if (TabFonction->count() < 3)
            TabFonction->addTab(QStringLiteral("Fonctions avancées"));
        ChoixAutreObjSel->setChecked(true);
    } else {
        CommandNew->setVisible(false);
        ChoixMode->setVisible(false);
        if (TabFonction->count() == 3)
            TabFonction->removeTab(2);
    }
    Contexte.ChoixAutreObjSel = ChoixAutreObjSel->isChecked();

    int onglet = 0;
    if (instance.numligne == -1) {
        TypeObjetInitial.clear();
        NumObjetInitial.clear();
        ChargerArbreInitial();
        DisposerFenetre(0);
        ChoixAutreObjSel->setChecked(false);
        ChoixAutreObjSel->setEnabled(false);
        CommandSupp->setEnabled(false);
        ObjetSel->setEnabled(false);
        TextObjSel->clear();
        CmdFermer->show();
        CommandAnnuler->hide();
        CommandValider->hide();
        NoeudObjSel.clear();
        onglet = TabFonction->count() - 1;
    } else {
        TypeObjetInitial = instance.TypeObjetCase;
        NumObjetInitial = QString::number(instance.NumObjetCase);
        if (vide) {
            ChargerArbreInitial();
            DisposerFenetre(0);
        } else {
            DisposerFenetre(1);
        }
        ObjetSel->setEnabled(true);
        ChoixAutreObjSel->setEnabled(true);
        CommandSupp->setEnabled(true);
        CmdFermer->hide();
        CommandAnnuler->show();
        CommandValider->show();
    }
    const QString selection = Existants.Selection();
    CleParent = selection.isEmpty() ? ClesNoeud::Autres
                                    : (Existants.Parent(selection).isEmpty() ? selection : Existants.Parent(selection));
    TabFonction->setCurrentIndex(onglet);
    PanneauEditeur->setVisible(onglet == 0);
    FrameRecherche->setVisible(onglet == TabFonction->count() - 1 && TabFonction->count() == 3);

    cacherControles();
    if (!vide)
        AfficherObjet(instance.TypeObjetCase, instance.NumObjetCase);
    CommandNew->setEnabled(true);
    if (instance.ConnexionCase)
        instance.ConnexionCase->SetCommandTimeout(30);
    exec();
}

void frmTessera::cacherControles()
{
    for (auto& [type, controle] : m_controles)
        controle->Widget()->hide();
}

bool frmTessera::AfficherObjet(const QString& type, int32_t num)
{
    Connexion* con = CaseCourante ? CaseCourante->ConnexionCase : nullptr;
    if (con)
        con->SetCommandTimeout(15);
    CommandValider->setVisible(CaseCourante && CaseCourante->numligne != -1);
    cacherControles();
    m_typeAffiche.clear();
    if (num == -1 || !con)
        return true;
    // The cell names the object shown, whether its kind can be edited here or not.
    CaseCourante->TypeObjetCase = type;
    CaseCourante->NumObjetCase = num;
    std::unique_ptr<ObjetPage>& objet = m_objets[type];
    if (!objet)
        objet = RegistreObjets::Creer(type);
    if (!objet)
        return true;
    auto itControle = m_controles.find(type);
    if (itControle == m_controles.end()) {
        std::unique_ptr<ControleEditeur> nouveau = RegistreControles::Creer(type, PanneauEditeur);
        if (nouveau) {
            nouveau->Widget()->setGeometry(PanneauEditeur->rect());
            itControle = m_controles.emplace(type, std::move(nouveau)).first;
        }
    }
    ControleEditeur* controle = itControle == m_controles.end() ? nullptr : itControle->second.get();
    m_typeAffiche = type;
    if (controle)
        controle->Initialize(con, NumPageCourante, CaseCourante);
    objet->Ouvrir(num, con, CaseCourante->ConnexionCaseWeb);
    if (objet->Nom() == QLatin1String("Nouveau")) {
        objet->SetNom(QStringLiteral("Objet_") + QString::number(objet->Numero()));
        if (controle)
            controle->SetModifie(1);
    } else if (objet->Nom() == QStringLiteral("NouveauModèle")
               && (type == QLatin1String("Image") || type == QLatin1String("Texte") || type == QLatin1String("Tableau"))) {
        objet->SetNom(QStringLiteral("Objet_") + QString::number(objet->Numero()));
    }
    if (controle) {
        controle->Ouvrir(objet.get(), this);
        controle->Widget()->show();
        // The text editor presses the validation itself.
        if (type == QLatin1String("Texte"))
            CommandValider->hide();
    }
    return true;
}

QString frmTessera::MessageErreur(int16_t code)
{
    switch (code) {
    case 1: return QStringLiteral("L'objet texte existe deja");
    case 2: return QStringLiteral("Libelle de lien manquant");
    case -1: return QStringLiteral("L'image existe déja");
    case -2: return QStringLiteral("Le nom de l'objet ne doit pas être vide");
    case -3: return QStringLiteral("Image manquante");
    case -4: return QStringLiteral("Type de lien manquant");
    case -5: return QStringLiteral("Fichier lié manquant");
    case -6: return QStringLiteral("Adresse manquante");
    case -7: return QStringLiteral("Grande image manquante");
    case -9: return QStringLiteral("Pas de type selectionné pour la recherche");
    case -10:
    case 100: return QStringLiteral("L'objet existe déja");
    case 101: return QStringLiteral("Pas de type de selection");
    case -30: return QStringLiteral("Fichier flash manquant");
    case -40: return QStringLiteral("Taille de l'objet non définie");
    case -50: return QStringLiteral("Id de l'objet absent");
    default: return QString();
    }
}

int frmTessera::EnregistrerObjet()
{
    CodeValidation = 0;
    if (!CaseCourante || CaseCourante->NumObjetCase == -1)
        return 6;
    ControleEditeur* controle = ControleAffiche();
    ObjetPage* objet = ObjetAffiche();
    if (!controle || !objet || m_typeAffiche != CaseCourante->TypeObjetCase)
        return 6;
    controle->ModifierTableau();
    const int16_t modifie = controle->Modifie();
    if (modifie != 0 && modifie != 1)
        return 6;
    CodeValidation = controle->Valider(false);
    if (CodeValidation != 0) {
        const QString message = MessageErreur(CodeValidation);
        if (!message.isEmpty())
            MsgBox(message, vbInformation, QStringLiteral("Erreur"));
        if (!NoeudCourant.isEmpty())
            Existants.Selectionner(NoeudCourant);
        return 0;
    }
    try {
        const bool avecFichier = m_typeAffiche == QLatin1String("Image") || m_typeAffiche == QLatin1String("Texte")
                                 || m_typeAffiche == QLatin1String("Tableau");
        if (modifie == 0) {
            const bool aSauver = !objet->VerifModif()
                                 || (m_typeAffiche == QLatin1String("Image") && (controle->MustGen() || objet->MustBeExported));
            if (!aSauver)
                return 6;
            objet->Enregistrer(avecFichier, false);
            // The pages showing the object are generated again.
            CaseCourante->ConnexionCase->Execute(
                QStringLiteral("UPDATE Page SET ModifPage = -1 WHERE NumPage IN (SELECT Ligne.NumPage FROM Ligne "
                               "INNER JOIN Case ON Ligne.NumLigne = Case.NumLigne WHERE Case.TypeObjetCase = ? AND "
                               "Case.NumObjetCase = ?)"),
                {m_typeAffiche, objet->Numero()});
        } else {
            objet->Enregistrer(false, avecFichier);
            controle->SetModifie(0);
        }
    } catch (const Erreur& erreur) {
        MsgBox(erreur.Texte(), vbCritical, QStringLiteral("Erreur"));
        return -1;
    }
    const QString texte = QLatin1Char('(') + m_typeAffiche + QStringLiteral(") ") + objet->Nom();
    if (const NoeudArbre* noeud = Existants.Noeud(NoeudAffiche); noeud && noeud->texte != texte) {
        // The model keeps its text; the view shows the new name.
        if (QTreeWidgetItem* item = ArbreObjet->currentItem(); item && cleDe(item) == NoeudAffiche)
            item->setText(0, texte);
    }
    if (!NoeudObjSel.isEmpty() && NoeudObjSel.section(QLatin1Char('_'), -1) == QString::number(objet->Numero()))
        TextObjSel->setText(texte);
    return 6;
}

void frmTessera::CommandValider_Click()
{
    Connexion* con = CaseCourante ? CaseCourante->ConnexionCase : nullptr;
    if (!con)
        return;
    con->SetCommandTimeout(15);
    const bool arbre = Existants.Taille() > 0;
    if (arbre && CaseCourante->numligne != -1 && (NoeudCourant.isEmpty() || NoeudObjSel.isEmpty())) {
        MsgBox(QStringLiteral("Pas d'objet sélectionné"), vbExclamation, QStringLiteral("Erreur"));
        con->SetCommandTimeout(30);
        return;
    }
    const int resultat = EnregistrerObjet();
    if (resultat == -1 || CodeValidation != 0) {
        con->SetCommandTimeout(30);
        return; // the save failed or the editor refused: the window stays, the cell untouched
    }
    if (resultat == 6 && CaseCourante->NumObjetCase < 0 && CaseCourante->numligne != -1) {
        MsgBox(QStringLiteral("Pas d'objet sélectionné"), vbExclamation, QStringLiteral("Erreur"));
        con->SetCommandTimeout(30);
        return;
    }
    if (arbre && !NoeudObjSel.isEmpty() && NoeudCourant != NoeudObjSel) {
        const GenreArbre* genre = GenresArbre::ParGenreCle(ChampCleNoeud(NoeudObjSel, 3));
        if (genre)
            CaseCourante->TypeObjetCase = genre->type;
        const QString numero = ChampCleNoeud(NoeudObjSel, 4);
        if (!numero.isEmpty())
            CaseCourante->NumObjetCase = numero.toInt();
    }
    CaseCourante->Modifie = true;
    OutilsFenetre::Executer([&] {
        if (CaseCourante->NumObjetCase != -1) {
            // The cell's size is its object's.
            TailleObjetCourant = CaseCourante->TailleObjet();
            CaseCourante->TailleObj = TailleObjetCourant;
            CaseCourante->Enregistrer(true, false);
        } else {
            CaseCourante->supprimer();
        }
    });
    con->SetCommandTimeout(30);
    fermer();
}

bool frmTessera::estAutreCelluleMontrant(const QString& type, int32_t numero) const
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT count(*) AS n FROM Case WHERE TypeObjetCase = ? AND NumObjetCase = ? AND NumCase <> ?"),
            CaseCourante->ConnexionCase, Recordset::LectureSeule, {type, numero, CaseCourante->numcase});
    return rs.Entier("n", 0) > 0;
}

void frmTessera::CommandAnnuler_Click()
{
    if (CaseCourante && CaseCourante->ConnexionCase) {
        ControleEditeur* controle = ControleAffiche();
        ObjetPage* objet = ObjetAffiche();
        // Only an object made in this window, that no other cell shows, goes with the cancel.
        if (controle && objet && controle->Modifie() == 1) {
            OutilsFenetre::Executer([&] {
                if (!estAutreCelluleMontrant(m_typeAffiche, objet->Numero()))
                    objet->supprimer(CaseCourante->numcase);
            });
        }
        CaseCourante->NumObjetCase = -1;
        CaseCourante->TypeObjetCase.clear();
    }
    fermer();
}

void frmTessera::CmdFermer_Click()
{
    if (EnregistrerObjet() == 6)
        fermer();
}

void frmTessera::reject()
{
    // Escape and the window's close act as the visible closing image.
    if (CmdFermer->isVisible())
        CmdFermer_Click();
    else
        CommandAnnuler_Click();
}

void frmTessera::fermer()
{
    hide();
    done(QDialog::Accepted);
}

void frmTessera::ArbreObjet_Expand(const QString& cle)
{
    if (m_arbreEnChargement || cle.isEmpty())
        return;
    m_arbreEnChargement = true;
    OutilsFenetre::Executer([&] { m_chargeur->Charger(cle); });
    m_arbreEnChargement = false;
}

void frmTessera::montrerObjetNoeud(const QString& cle, bool choisir)
{
    const GenreArbre* genre = GenresArbre::ParGenreCle(ChampCleNoeud(cle, 3));
    bool ok = false;
    const int32_t numero = ChampCleNoeud(cle, 4).toInt(&ok);
    if (!genre || !ok)
        return;
    if (EnregistrerObjet() != 6)
        return;
    NoeudCourant = cle;
    NoeudAffiche = cle;
    AfficherObjet(genre->type, numero);
    if (choisir) {
        NoeudObjSel = cle;
        TextObjSel->setText(Existants.Noeud(cle) ? Existants.Noeud(cle)->texte : QString());
    }
    // "Copier" and "Supprimer" need the kind's class.
    const bool avecClasse = RegistreObjets::EstEnregistre(genre->type);
    CmdCopier->setEnabled(avecClasse);
    CommandSupp->setEnabled(avecClasse && CaseCourante->numligne != -1);
}

void frmTessera::ArbreObjet_NodeClick(const QString& cle)
{
    if (cle.isEmpty() || m_arbreEnChargement)
        return;
    m_arbreEnChargement = true;
    OutilsFenetre::Executer([&] {
        if (cle == ClesNoeud::Autres || cle == ClesNoeud::Catal || cle.startsWith(QLatin1String("page_"))) {
            m_chargeur->Charger(cle);
            Existants.Developper(cle);
            CleParent = cle;
        } else if (!ClesNoeud::EstAttente(cle)) {
            m_chargeur->Charger(cle);
            Existants.Selectionner(cle);
            montrerObjetNoeud(cle, ChoixAutreObjSel->isChecked());
        }
    });
    m_arbreEnChargement = false;
}

void frmTessera::RefreshListeObjetRecherche()
{
    if (m_recherche.EnCours() || !CaseCourante)
        return;
    const Qt::CursorShape avant = cursor().shape();
    setCursor(Qt::WaitCursor);
    TreeResult->hide();
    OutilsFenetre::Executer([&] {
        const int trouves = m_recherche.Lancer(Resultats, Contexte, criteres(), [this](int position, int maximum) {
            ProgressCharge->setMaximum(std::max(1, maximum));
            ProgressCharge->setValue(position);
        });
        if (trouves >= 0)
            TexteResultat->setText(CriteresRecherche::TexteResultat(trouves));
    });
    TreeResult->show();
    ProgressCharge->setValue(0);
    setCursor(avant);
}

void frmTessera::TreeResult_NodeClick(const QString& cle)
{
    if (cle.isEmpty() || cle.startsWith(QLatin1String("autres")) || cle.startsWith(QLatin1String("page"))
        || ClesNoeud::EstAttente(cle))
        return;
    const QString parent = Resultats.Parent(cle);
    if (parent.isEmpty())
        return;
    OutilsFenetre::Executer([&] {
        m_arbreEnChargement = true;
        if (!cle.startsWith(QLatin1String("case")))
            m_chargeur->Charger(Resultats.Parent(parent));
        m_chargeur->Charger(parent);
        m_arbreEnChargement = false;
    });
    m_arbreEnChargement = false;
    if (Existants.Contient(cle)) {
        Existants.Selectionner(cle);
        ArbreObjet_NodeClick(cle);
    }
}

void frmTessera::CommandNew_Click()
{
    if (!CaseCourante || !CaseCourante->ConnexionCase)
        return;
    if (!m_choixNouvel)
        m_choixNouvel = new FrmChoixnouvObjet(this);
    int32_t schoix = 0;
    const QString type = m_choixNouvel->Ouvrir(CaseCourante->ConnexionCase, schoix);
    if (type.isEmpty())
        return;
    if (schoix == FrmChoixnouvObjet::IndexInsererExistant) {
        // The existing objects are offered; nothing is made.
        ChargerArbreInitial();
        DisposerFenetre(0);
        return;
    }
    if (EnregistrerObjet() != 6)
        return;
    OutilsFenetre::Executer([&] {
        std::unique_ptr<ObjetPage> nouveau = RegistreObjets::Creer(type);
        if (!nouveau)
            return;
        const int32_t numero = nouveau->Initialiser(CaseCourante->ConnexionCase, CaseCourante->ConnexionCaseWeb,
                                                    TypePageCourant);
        if (numero == -1)
            return;
        const GenreArbre* genre = GenresArbre::ParType(type);
        const QString cle = ClesNoeud::Case(0, genre->genreCle, numero);
        if (!Existants.Contient(CleParent))
            CleParent = ClesNoeud::Autres;
        if (Existants.Contient(CleParent))
            Existants.Ajouter(CleParent, cle, genre->prefixe + QStringLiteral("Objet_") + QString::number(numero),
                              genre->icone);
        AfficherObjet(type, numero);
        if (ControleEditeur* controle = ControleAffiche())
            controle->SetModifie(1);
        NoeudCourant = cle;
        NoeudAffiche = cle;
        if (ChoixAutreObjSel->isChecked() || Existants.Taille() == 0) {
            NoeudObjSel = cle;
            TextObjSel->setText(genre->prefixe + QStringLiteral("Objet_") + QString::number(numero));
        }
        if (Existants.Contient(cle))
            Existants.Selectionner(cle);
    });
}

bool frmTessera::droitsRefuses() const
{
    if (DroitsGestionObjets::Administrateur())
        return false;
    MsgBox(QStringLiteral("Pas de droits pour modifier la gestion des objets"), vbExclamation, QStringLiteral("Attention"));
    return true;
}

void frmTessera::oublierObjet(const QString& type)
{
    auto it = m_controles.find(type);
    if (it != m_controles.end())
        it->second->Widget()->hide();
    if (m_typeAffiche == type)
        m_typeAffiche.clear();
}

void frmTessera::CommandSupp_Click()
{
    if (NoeudCourant.isEmpty()) {
        MsgBox(QStringLiteral("Aucun élément selectionné dans l'explorateur"), vbInformation, QStringLiteral("Orvane Studio"));
        return;
    }
    if (ChampCleNoeud(NoeudCourant, 1) != QLatin1String("case") || ChampCleNoeud(NoeudCourant, 4).isEmpty())
        return;
    const GenreArbre* genre = GenresArbre::ParGenreCle(ChampCleNoeud(NoeudCourant, 3));
    const int32_t numero = ChampCleNoeud(NoeudCourant, 4).toInt();
    const bool nonReference = Existants.Parent(NoeudCourant) == ClesNoeud::Autres;
    int32_t numcase = CaseCourante->numcase;
    if (nonReference) {
        numcase = -1;
    } else {
        // Other cells lose the object: a change to the whole site.
        if (droitsRefuses())
            return;
        if (MsgBox(QStringLiteral("Attention, toutes les lignes qui font référence à cet objet seront modifiées\r\n"
                                  "Êtes-vous certain de vouloir supprimer cet objet"),
                   vbYesNo | vbQuestion, QStringLiteral("Attention"))
            != vbYes)
            return;
    }
    if (MsgBox(QStringLiteral("Etes vous sûr de vouloir supprimer cet objet ?"), vbYesNo | vbQuestion) != vbYes)
        return;
    const QString texteSupprime = Existants.Noeud(NoeudCourant) ? Existants.Noeud(NoeudCourant)->texte : QString();
    OutilsFenetre::Executer([&] {
        if (!genre)
            return;
        std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(genre->type);
        if (!objet)
            return;
        objet->Ouvrir(numero, CaseCourante->ConnexionCase, CaseCourante->ConnexionCaseWeb);
        objet->supprimer(numcase);
        oublierObjet(genre->type);
    });
    Existants.Retirer(NoeudCourant);
    const bool restants = !Existants.Enfants(ClesNoeud::Autres).isEmpty();
    if (!restants && Existants.Contient(ClesNoeud::Autres)) {
        Existants.Ajouter(ClesNoeud::Autres, ClesNoeud::ChAutres, QString(), QStringLiteral("objet"));
        Existants.Developper(ClesNoeud::Autres, false);
        Contexte.NoeudsCharges.remove(QStringLiteral("autre"));
    }
    CaseCourante->NumObjetCase = -1;
    CaseCourante->TypeObjetCase.clear();
    TabFonction->setCurrentIndex(0);
    NoeudAffiche.clear();
    const QString supprime = NoeudCourant;
    NoeudCourant.clear();
    if (!NoeudObjSel.isEmpty() && (NoeudObjSel == supprime || TextObjSel->text() == texteSupprime)) {
        // The cell's own object is gone: the next object clicked becomes the cell's.
        TextObjSel->clear();
        ObjetSel->setEnabled(false);
        ChoixAutreObjSel->setChecked(true);
        ChoixAutreObjSel->setEnabled(false);
        CmdFermer->show();
        CommandAnnuler->hide();
        CommandValider->hide();
        NoeudObjSel.clear();
        CmdCopier->setEnabled(false);
        CommandSupp->setEnabled(false);
    } else if (NoeudObjSel.isEmpty() && !restants) {
        CmdCopier->setEnabled(false);
        CommandSupp->setEnabled(false);
    }
}

void frmTessera::CommandNettoyer_Click()
{
    if (droitsRefuses())
        return;
    if (MsgBox(QStringLiteral("Etes vous sûr de vouloir supprimer tous les objets non utilisés ?"), vbYesNo | vbQuestion)
        != vbYes)
        return;
    Connexion* con = CaseCourante->ConnexionCase;
    con->SetCommandTimeout(15);
    OutilsFenetre::Executer([&] {
        // "Non référencé" is loaded first, then each object is checked afresh before it goes.
        m_arbreEnChargement = true;
        m_chargeur->Charger(ClesNoeud::Autres);
        m_arbreEnChargement = false;
        Existants.Developper(ClesNoeud::Autres, false);
        for (const QString& cle : Existants.Enfants(ClesNoeud::Autres)) {
            const GenreArbre* genre = GenresArbre::ParGenreCle(ChampCleNoeud(cle, 3));
            const int32_t numero = cle.section(QLatin1Char('_'), -1).toInt();
            if (genre && ObjetsNonReferences::EstNonReference(*con, genre->type, numero, Contexte.ObjetsDansTableaux)) {
                if (std::unique_ptr<ObjetPage> objet = RegistreObjets::Creer(genre->type)) {
                    objet->Ouvrir(numero, con, CaseCourante->ConnexionCaseWeb);
                    objet->supprimer(-1);
                    oublierObjet(genre->type);
                    if (!NoeudObjSel.isEmpty() && NoeudObjSel == cle) {
                        TextObjSel->clear();
                        ObjetSel->setEnabled(false);
                        ChoixAutreObjSel->setChecked(true);
                        ChoixAutreObjSel->setEnabled(false);
                        CaseCourante->TypeObjetCase.clear();
                        NoeudObjSel.clear();
                    }
                    Existants.Retirer(cle);
                }
            }
        }
    });
    NoeudObjSel.clear();
    CaseCourante->NumObjetCase = -1;
    con->SetCommandTimeout(30);
}

void GestionnaireFrmTessera::Ouvrir(Tessera& instance, bool modification, int32_t TypePage, int32_t numpage)
{
    frmTessera fenetre;
    fenetre.Ouvrir(instance, modification, TypePage, numpage);
}
