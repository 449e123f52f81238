#pragma once

// Forms are laid out in fixed places, sized for the dialog font they were
// drawn with. With a larger font their captions would be cut or run into
// each other, so a form grows as a whole: every control's place and size
// by the one factor that lets the widest-pressed caption fit, which keeps
// the form's arrangement. At the font the form was drawn for nothing moves.

class QWidget;

class CaptionFit
{
public:
    // How much the form must grow for each caption in it (labels, buttons,
    // check and radio boxes, group titles) to show whole; 1 when all fit.
    static double factorFor(const QWidget& form);

    // Grows the form and every control in it by `factor` (1 or more).
    static void grow(QWidget& form, double factor);

    // Both: the form ends up with room for its captions.
    static void apply(QWidget& form);
};
