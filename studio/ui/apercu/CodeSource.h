#pragma once

#include <QDialog>
#include <QString>

class QTextEdit;

// "Code Source": the HTML source of a previewed page, laid out tag by tag and coloured, read-only
// on a light grey ground that covers the whole window.
class CodeSource : public QDialog
{
    Q_OBJECT

public:
    explicit CodeSource(QWidget* parent = nullptr);

    // Shows the file (read as 8-bit text) modally; a file that cannot be read raises its
    // error before the window shows.
    void Ouvrir(const QString& chemin);
    // Shows an HTML text modally.
    void OuvrirTexte(const QString& html);
    // Fills the box without the modal loop.
    void Preparer(const QString& html);

    // The path of the file shown, empty for a text.
    QString Chemin() const { return m_chemin; }

    QTextEdit* rchVisible = nullptr;

protected:
    void resizeEvent(QResizeEvent* evenement) override;

private:
    QString m_chemin;
};
