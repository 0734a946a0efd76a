#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

// Checks a shown window as the user sees it, and keeps what is wrong, each fault naming the window
// and the controls: every visible control lies inside its parent; no two visible siblings overlap,
// unless one is a frame that holds the other (which then must keep clear of the frame's title and
// controls); no caption of a label, button, check box, option, group box or tab is wider or
// taller than its control (measured with the control's font and style); no control is smaller
// than its layout needs; no tree cuts the names it shows; a shown group box or panel is not empty.
//   AuditDisposition audit(QStringLiteral("frmOptions"));
//   audit.Verifier(fenetre);
//   EXPECT_TRUE(audit.Defauts().isEmpty()) << audit.Rapport();
class AuditDisposition
{
public:
    explicit AuditDisposition(QString fenetre) : m_fenetre(std::move(fenetre)) {}

    // Walks the window (or one of its parts) and every visible control below it.
    void Verifier(QWidget* racine);
    // A panel the window shows must hold at least one visible control.
    void VerifierPanneau(QWidget* panneau);

    const QStringList& Defauts() const { return m_defauts; }
    // The faults, one a line.
    QString Rapport() const { return m_defauts.join(QLatin1Char('\n')); }

    // "objectName (Class) [x,y wxh] "caption"", as a fault names a control.
    static QString Decrire(const QWidget* controle);

private:
    void parcourir(QWidget* widget);
    void verifierDedans(QWidget* widget);
    void verifierVoisins(const QList<QWidget*>& voisins);
    void verifierTenu(QWidget* cadre, QWidget* tenu);
    void verifierTexte(QWidget* widget);
    void verifierDisposition(QWidget* widget);
    void verifierArbre(QWidget* widget);
    void signaler(const QWidget* controle, const QString& defaut);

    QString m_fenetre;
    QStringList m_defauts;
};
