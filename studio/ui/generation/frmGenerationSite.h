#pragma once

#include <QDialog>

class QLabel;

// The progress window of a generation: a title by step, the operation and its detail.
class frmGenerationSite : public QDialog
{
    Q_OBJECT
public:
    explicit frmGenerationSite(QWidget* parent = nullptr);

    QLabel* TexteOperation;
    QLabel* lab;
};
