#pragma once

class QFormLayout;
class QLineEdit;
class QWidget;

// The project's site address, reply address and copyright, as the options and the referencing
// dialogs edit them: the boxes site, Email and copyright in parent, captioned in a form.
QFormLayout* ChampsSite(QWidget* parent, QLineEdit*& site, QLineEdit*& email, QLineEdit*& copyright);
