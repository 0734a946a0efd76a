#pragma once

#include "cells/ui/ControleEditeur.h"

// An editor control that hands the object manager's calls to an editor widget of type W, made
// on the window's editor panel and owned by it. W may stay incomplete where the control is only
// used: the widget is made where the control's constructor is defined.
template <class W>
class AdaptateurEditeur : public ControleEditeur
{
public:
    QWidget* Widget() override { return m_widget; }
    W* Controle() const { return m_controle; }

protected:
    explicit AdaptateurEditeur(QWidget* parent) : m_controle(new W(parent)), m_widget(m_controle) {}

    W* m_controle; // owned by the parent widget

private:
    QWidget* m_widget;
};
