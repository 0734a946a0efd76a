#pragma once

#include <QLabel>

// An underlined text link with a hand pointer, as the task panels and the link bar show them.
// A disabled link takes no click.
class LienTache : public QLabel
{
    Q_OBJECT
public:
    LienTache(const QString& texte, QWidget* parent);

signals:
    void clic();

protected:
    void mouseReleaseEvent(QMouseEvent* evenement) override;
};
