#pragma once

#include "studio/pages/webpage.h"

#include <QDialog>

class QAbstractButton;
class QButtonGroup;

// "Choix du contenu de la ligne": what a copied line holds. 0 the same objects, 1 cloned
// objects, 2 no content. The window has no close box: its picture button closes it.
class frmCopierObjet : public QDialog, public webpage::QuestionCopie
{
    Q_OBJECT

public:
    explicit frmCopierObjet(QWidget* parent = nullptr);

    // Shows the question modally; returns the option last clicked, 0 when none was.
    int32_t Ouvrir() override;
    // The answer as it stands, for a window shown by other means.
    int32_t Choix() const { return m_choix; }

public slots:
    void reject() override; // no cancel: only the button closes it

private:
    QButtonGroup* m_options = nullptr;
    int32_t m_choix = 0;
};
