#pragma once

#include <QFont>
#include <QPixmap>
#include <QVariantMap>
#include <QWidget>
#include <cstdint>

class QLabel;

// A two-state picture button: it shows the up or the down face of its kind, flips its state
// when clicked and raises Click; while Locked, clicks still raise Click but the state stays.
// Kinds (TypeBouton): 0 left alignment, 1 centring, 2 right alignment, 3 bold, 4 italic,
// 5 underline. The control always has the size of one face.
class Toggle : public QWidget
{
    Q_OBJECT

public:
    static constexpr int LargeurFace = 23;
    static constexpr int HauteurFace = 22;
    static constexpr int NombreImages = 12;

    explicit Toggle(QWidget* parent = nullptr);

    bool Value() const { return m_value; }
    void SetValue(bool value);
    int16_t TypeBouton() const { return m_typeBouton; }
    void SetTypeBouton(int16_t type);
    bool Locked() const { return m_locked; }
    void SetLocked(bool locked);

    // Kept and saved with the host's form; they change neither the look nor the behaviour
    // (Enabled false does not stop clicks).
    int32_t ForeColor() const { return m_foreColor; }
    void SetForeColor(int32_t couleur);
    int32_t BackColor() const { return m_backColor; }
    void SetBackColor(int32_t couleur);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    QFont Font() const { return m_font; }
    void SetFont(const QFont& font);
    int16_t BackStyle() const { return m_backStyle; }
    void SetBackStyle(int16_t style);
    int16_t BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(int16_t style);

    // The faces follow the properties at once; nothing is left to refresh.
    void Refresh() {}

    // The host's property bag: a new control takes the defaults (the font: the host's);
    // reading takes each property under its name, its default when absent; writing stores
    // the properties that differ from their defaults and drops the others.
    void InitProprietes();
    void LireProprietes(const QVariantMap& sac);
    void EcrireProprietes(QVariantMap& sac) const;

    // Picture numero (1 to 12) of the image list: 2k+1 is the up face of kind k, 2k+2 its
    // down face. A kind without faces gets a plain button.
    static QPixmap Image(int numero);
    static QPixmap Face(int type, bool enfonce);

signals:
    void Click();
    // Tells the host that a property changed, so that it saves its form.
    void ProprieteModifiee(const QString& nom);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QFont policeAmbiante() const;
    void montrerFaces();

    QLabel* m_bouton1; // up face, shown while Value is false
    QLabel* m_bouton2; // down face, shown while Value is true
    bool m_value = false;
    int16_t m_typeBouton = 0;
    bool m_locked = false;
    int32_t m_foreColor = 0;
    int32_t m_backColor = 0;
    bool m_enabled = false;
    QFont m_font;
    int16_t m_backStyle = 0;
    int16_t m_borderStyle = 0;
    bool m_pressed = false;
};
