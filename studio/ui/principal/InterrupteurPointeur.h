#pragma once

// The on/off switch of the line canvas's pointer engine. The engine acts on the canvas's mouse
// events rather than on a clock; the commands, dialogs and editor states that suspend and resume
// dragging turn this switch as they would a timer, hence the timer's vocabulary. The interval is
// kept for what reads it and has no effect.
class InterrupteurPointeur
{
public:
    void start() { m_actif = true; }
    void start(int intervalle)
    {
        m_intervalle = intervalle;
        m_actif = true;
    }
    void stop() { m_actif = false; }
    bool isActive() const { return m_actif; }
    void setInterval(int intervalle) { m_intervalle = intervalle; }
    int interval() const { return m_intervalle; }

private:
    bool m_actif = false;
    int m_intervalle = 10;
};
