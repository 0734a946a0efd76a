#pragma once

#include "cells/ui/ControleEditeur.h"
#include "cells/ui/EditeurObjet.h"

// An editor control that hands the object manager's calls to an editor widget of type W (an
// EditeurObjet<O>) editing objects of class O, made on the window's editor panel and owned by it.
// A kind's control names its widget and object and says where the widget keeps the object it
// edits:
//   class ControleXEditeur final : public AdaptateurEditeur<XCtr, WebX>
//   {
//   public:
//       explicit ControleXEditeur(QWidget* parent);
//       ~ControleXEditeur() override;
//       ObjetPage* Objet() const override; // the object XCtr keeps
//   };
// W and O may stay incomplete where the control is only used: the control's constructor,
// destructor and Objet are defined beside their headers, and the widget is made and called there.
template <class W, class O>
class AdaptateurEditeur : public ControleEditeur
{
public:
    QWidget* Widget() override { return m_widget; }
    W* Controle() const { return m_controle; }

    void Initialize(Connexion* con, int32_t numpage, Tessera* cellule) override
    {
        editeur().Initialize(con, numpage, cellule);
    }
    void Ouvrir(ObjetPage* objet, ValidationTessera* hote) override
    {
        editeur().Ouvrir(dynamic_cast<O*>(objet), hote);
    }
    int16_t Valider(bool ModeApercu = false) override { return editeur().Valider(ModeApercu); }
    int16_t Modifie() const override { return editeur().Modifie(); }
    void SetModifie(int16_t valeur) override { editeur().setModifie(valeur); }
    void OffrirFenetresInstallees() override { editeur().OffrirFenetresInstallees(); }
    void LireEdition(std::function<void()> suite) override { editeur().LireEdition(std::move(suite)); }
    bool MustGen() const override { return editeur().MustGen(); }
    bool AvecPositionner() const override { return editeur().AvecPositionner(); }
    void Positionner(int16_t mode, int32_t largeur) override { editeur().Positionner(mode, largeur); }

protected:
    explicit AdaptateurEditeur(QWidget* parent) : m_controle(new W(parent)), m_widget(m_controle) {}

    W* m_controle; // owned by the parent widget

private:
    EditeurObjet<O>& editeur() const { return *m_controle; }

    QWidget* m_widget;
};
