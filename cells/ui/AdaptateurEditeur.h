#pragma once

#include "cells/ui/ControleEditeur.h"

// An editor control that hands the object manager's calls to an editor widget of type W editing
// objects of class O, made on the window's editor panel and owned by it. A kind's control names
// its widget and object and says where the widget keeps the object it edits:
//   class ControleXEditeur final : public AdaptateurEditeur<XCtr, WebX>
//   {
//   public:
//       explicit ControleXEditeur(QWidget* parent);
//       ~ControleXEditeur() override;
//       ObjetPage* Objet() const override; // the object XCtr keeps
//   };
// The widget answers in whichever of these forms it has: Initialize(con, numpage) or
// Initialize(con); Ouvrir(O*, hote) or Ouvrir(O*); Valider(ModeApercu) or Valider(); optionally
// LireEdition(suite); its state
// read by Modifie() and written by setModifie(v), or a field Modifie; optionally a field MustGen
// and Positionner(mode, largeur). W and O may stay incomplete where the control is only used: the
// control's constructor, destructor and Objet are defined beside their headers, and the widget
// is made and called there.
template <class W, class O>
class AdaptateurEditeur : public ControleEditeur
{
public:
    QWidget* Widget() override { return m_widget; }
    W* Controle() const { return m_controle; }

    void Initialize(Connexion* con, int32_t numpage, Tessera*) override
    {
        if constexpr (requires { m_controle->Initialize(con, numpage); })
            m_controle->Initialize(con, numpage);
        else
            m_controle->Initialize(con);
    }

    void Ouvrir(ObjetPage* objet, ValidationTessera* hote) override
    {
        O* edite = dynamic_cast<O*>(objet);
        if constexpr (requires { m_controle->Ouvrir(edite, hote); })
            m_controle->Ouvrir(edite, hote);
        else
            m_controle->Ouvrir(edite);
    }

    int16_t Valider(bool ModeApercu = false) override
    {
        if constexpr (requires { m_controle->Valider(ModeApercu); })
            return m_controle->Valider(ModeApercu);
        else
            return m_controle->Valider();
    }

    int16_t Modifie() const override
    {
        if constexpr (requires { m_controle->Modifie(); })
            return m_controle->Modifie();
        else
            return m_controle->Modifie;
    }

    void SetModifie(int16_t valeur) override
    {
        if constexpr (requires { m_controle->setModifie(valeur); })
            m_controle->setModifie(valeur);
        else
            m_controle->Modifie = valeur;
    }

    void LireEdition(std::function<void()> suite) override
    {
        if constexpr (requires { m_controle->LireEdition(std::move(suite)); })
            m_controle->LireEdition(std::move(suite));
        else
            suite();
    }

    bool MustGen() const override
    {
        if constexpr (requires { bool(m_controle->MustGen); })
            return m_controle->MustGen;
        else
            return false;
    }

    bool AvecPositionner() const override
    {
        return requires(int16_t mode, int32_t largeur) { m_controle->Positionner(mode, largeur); };
    }

    void Positionner(int16_t mode, int32_t largeur) override
    {
        if constexpr (requires { m_controle->Positionner(mode, largeur); })
            m_controle->Positionner(mode, largeur);
    }

protected:
    explicit AdaptateurEditeur(QWidget* parent) : m_controle(new W(parent)), m_widget(m_controle) {}

    W* m_controle; // owned by the parent widget

private:
    QWidget* m_widget;
};
