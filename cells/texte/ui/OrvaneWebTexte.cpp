#include "cells/texte/ui/OrvaneWebTexte.h"

#include "platform/base/Essayer.h"
#include "cells/GestionCriteres.h"
#include "cells/texte/PagesEditeurTexte.h"
#include "cells/texte/WebTexte.h"
#include "cells/texte/ui/PageEditeurTexte.h"
#include "cells/Tessera.h"
#include "cells/ui/ValidationTessera.h"
#include "platform/base/Basic.h"
#include "platform/base/Erreur.h"
#include "platform/base/Twips.h"
#include "platform/db/Connexion.h"
#include "platform/db/Recordset.h"
#include "platform/files/Chemin.h"
#include "platform/files/FichierTexte.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/Navigateur.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVariantList>
#include <QWebEngineView>
#include <functional>

namespace {

using Twips::EnPixels;

// Layout, in twips.
constexpr int32_t LargeurCadre = 6480;
constexpr int32_t HauteurVue = 6450;

// Reads what the editor page left in its elements "result" and "resultbrut" (the last of each
// id): the body as HTML, the plain text as text.
const char* const LectureEdition = R"((function () {
  function dernier(id) {
    var liste = document.querySelectorAll('[id="' + id + '"]');
    return liste.length ? liste[liste.length - 1] : null;
  }
  var r = dernier('result'), b = dernier('resultbrut');
  var brut = '';
  if (b) brut = b.content ? b.content.textContent : b.textContent;
  return [r ? r.innerHTML : '', brut];
})())";

// The editor's body and plain text while the user writes, and whether they differ from what it
// was opened on; null before the editor is ready.
const char* const LectureEditeur = R"((function () {
  if (typeof CKEDITOR === 'undefined' || !CKEDITOR.instances.editeur) return null;
  var e = CKEDITOR.instances.editeur;
  return [e.getData(), e.editable() ? e.editable().getText() : '', e.checkDirty()];
})())";

} // namespace

OrvaneWebTexte::OrvaneWebTexte(QWidget* parent)
    : QWidget(parent),
      m_cadre(new QGroupBox(QStringLiteral("Description de l'objet"), this)),
      m_etiquette(new QLabel(QStringLiteral("Nom"), m_cadre)),
      m_nom(new QLineEdit(m_cadre)),
      m_vue(Navigateur::NouvelleVue(this)),
      m_page(nullptr)
{
    resize(EnPixels(6570), EnPixels(7155));
    // The name's row is laid out under the frame's title, the editor under the frame.
    auto* rangee = new QHBoxLayout(m_cadre);
    rangee->addWidget(m_etiquette);
    rangee->addWidget(m_nom, 1);
    m_etiquette->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_nom->setMaxLength(100);
    m_cadre->setGeometry(EnPixels(15), 0, EnPixels(LargeurCadre),
                         std::max(EnPixels(660), m_cadre->sizeHint().height()));
    m_vue->setGeometry(EnPixels(45), m_cadre->geometry().bottom() + 2, EnPixels(6450), EnPixels(HauteurVue));

    // The view's own page gives way to one that guards the editor's navigations.
    QWebEnginePage* ancienne = m_vue->page();
    m_page = new PageEditeurTexte(Navigateur::Profil(), m_vue);
    m_page->EditionRendue = [this] { editionRendue(); };
    m_vue->setPage(m_page);
    if (ancienne && ancienne != m_page)
        ancienne->deleteLater();
}

void OrvaneWebTexte::setWebtxt(WebTexte* texte)
{
    m_texte = texte;
    emit ProprieteModifiee(QStringLiteral("webtxt"));
}

void OrvaneWebTexte::setModifie(int16_t valeur)
{
    m_modifie = valeur;
    emit ProprieteModifiee(QStringLiteral("Modifié"));
}

void OrvaneWebTexte::Initialize(Connexion* con, int32_t, Tessera* cellule)
{
    Q_UNUSED(con)
    m_alignementCase = cellule ? cellule->AlignObjCase : QString();
}

void OrvaneWebTexte::Ouvrir(WebTexte* texte, ValidationTessera* hote)
{
    m_hote = hote;
    QString temp;
    Essayer([&] { temp = GestionCriteres::RepertoireTemp(); });
    m_texte = texte;
    if (!m_texte)
        return;
    if (m_texte->ContenuRTF.isEmpty())
        m_texte->ContenuRTF = QStringLiteral("<div align=left></div>");

    // The editor is read where the program has it; only its page, filled, is written.
    if (!temp.isEmpty() && QFileInfo(PagesEditeurTexte::DossierEditeur()).isDir()) {
        m_texte->ContenuRTF = PagesEditeurTexte::CorpsInterieur(m_texte->ContenuRTF);
        Essayer([&] {
            const QString page = PagesEditeurTexte::EcrirePageEditeur(m_texte->ContenuRTF, EnPixels(HauteurVue) - 60,
                                                                      m_alignementCase);
            if (!page.isEmpty())
                m_pageEditeur = page;
        });
    }

    const QString modeleLiens = ProgramFolder::Fichier(QStringLiteral("\\cfg\\linkpage.html"));
    if (!temp.isEmpty() && QFileInfo(modeleLiens).isFile())
        Essayer([&] {
            FichierTexte::Ecrire(Chemin::Joindre(temp, QStringLiteral("linkpage.html")),
                                 PagesEditeurTexte::RemplirPageLiens(FichierTexte::Lire(modeleLiens),
                                                                     m_texte->ConnexionTexte, ProgramFolder::Path())
                                     + QStringLiteral("\r\n"));
        });

    m_corpsOuvert = m_texte->ContenuRTF;
    m_brutOuvert = m_texte->TexteBrut;
    m_nom->setText(m_texte->NomTexte);
    m_vue->setUrl(m_pageEditeur.isEmpty() ? QUrl() : QUrl::fromLocalFile(m_pageEditeur));
}

void OrvaneWebTexte::editionRendue()
{
    if (m_pageEditeur.isEmpty() || !m_texte)
        return;
    m_page->runJavaScript(QString::fromLatin1(LectureEdition), [this](const QVariant& resultat) {
        const QVariantList valeurs = resultat.toList();
        recevoirEdition(valeurs.value(0).toString(), valeurs.value(1).toString());
    });
}

void OrvaneWebTexte::recevoirEdition(const QString& corps, const QString& brut)
{
    if (corps.isEmpty() || !m_texte)
        return;
    m_texte->ContenuRTF = corps;
    m_texte->TexteBrut = brut;
    m_vue->stop();
    if (ValidationTessera* hote = m_hote ? m_hote : ValidationTessera::Courant())
        hote->CommandValider_Click();
    emit EditionValidee();
}

void OrvaneWebTexte::LireEdition(std::function<void()> suite)
{
    if (m_pageEditeur.isEmpty() || !m_texte) {
        suite();
        return;
    }
    QPointer<OrvaneWebTexte> garde(this);
    m_page->runJavaScript(QString::fromLatin1(LectureEditeur), [this, garde, suite](const QVariant& resultat) {
        if (!garde)
            return;
        const QVariantList valeurs = resultat.toList();
        // An empty editor leaves the text as it was, as its own validation does. An editor the
        // user has not changed gives back the body it was opened on, not the editor's own
        // rewriting of it: nothing then counts as changed.
        if (m_texte && !valeurs.isEmpty() && !valeurs.value(2).toBool()) {
            m_texte->ContenuRTF = m_corpsOuvert;
            m_texte->TexteBrut = m_brutOuvert;
        } else if (m_texte && !valeurs.value(0).toString().isEmpty()) {
            m_texte->ContenuRTF = valeurs.value(0).toString();
            m_texte->TexteBrut = valeurs.value(1).toString();
        }
        suite();
    });
}

int16_t OrvaneWebTexte::Valider(bool previsu)
{
    if (m_nom->text().isEmpty())
        return -2;
    if (!m_texte)
        return 0;
    Essayer([&] {
        Recordset rs;
        rs.Open(QStringLiteral("select count(numtexte) as cpte FROM Texte where NomTexte = ? AND NumTexte <> ?"),
                m_texte->ConnexionTexte, Recordset::LectureSeule, {m_nom->text(), m_texte->NumTexte});
        const int32_t autres = rs.Eof() ? 0 : Basic::CLng(rs.Field("cpte"));
        if (autres > 0)
            m_nom->setText(m_nom->text() + QLatin1Char('_') + QString::number(autres + 1));
    });
    m_texte->NomTexte = m_nom->text();
    m_texte->ContenuRTF = m_texte->ConvertHtml();
    WebTexte::ReplaceAccent(m_texte->ContenuRTF);
    if (!previsu && m_texte->NumTableCritere >= 0)
        Essayer([&] { m_texte->RemplacerValParNumCritere(); });
    m_texte->TexteBrut.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    m_texte->Modif = true;
    return 0;
}

void OrvaneWebTexte::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    tenirDansLeControle();
}

// The frame and the editor end where the control ends: the frame at most its designed width, the
// editor at most its designed height (the editor's page then fits itself to the view).
void OrvaneWebTexte::tenirDansLeControle()
{
    m_cadre->resize(std::max(0, std::min(EnPixels(LargeurCadre), width() - m_cadre->x())), m_cadre->height());
    m_vue->resize(std::max(0, std::min(m_vue->width(), width() - m_vue->x())),
                  std::max(0, std::min(EnPixels(HauteurVue), height() - m_vue->y())));
}

void OrvaneWebTexte::Positionner(int16_t mode, int32_t largeur)
{
    if (mode == 1) {
        m_cadre->move(EnPixels(largeur / 2 - LargeurCadre / 2), m_cadre->y());
        m_cadre->resize(EnPixels(LargeurCadre), m_cadre->height());
        m_vue->resize(EnPixels(largeur - 40), m_vue->height());
    } else if (mode == 0) {
        m_cadre->move(EnPixels(40), m_cadre->y());
        m_vue->resize(EnPixels(6350), m_vue->height());
    }
    tenirDansLeControle();
}
