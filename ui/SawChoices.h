// The saw profile's choices, in the order the cut sheet's lists show them.
// Its own header: calc/SawSetup.h's Face must come before ui/Look.h's.
#pragma once

#include "calc/SawSetup.h"
#include "ui/Choices.h"

// The saws a setup is written for.
inline constexpr ChoiceRow<SawKind> kSawKindChoices[] = {
    {SawKind::MiterSaw, "miter", QT_TRANSLATE_NOOP("TCutSheet", "Compound miter saw")},
    {SawKind::TableSaw, "table", QT_TRANSLATE_NOOP("TCutSheet", "Table saw with a miter gauge")},
    {SawKind::CircularSaw, "circular", QT_TRANSLATE_NOOP("TCutSheet", "Circular or hand saw")},
};

// What the table saw's gauge reads at square.
inline constexpr ChoiceRow<bool> kGaugeChoices[] = {
    {true, "90", QT_TRANSLATE_NOOP("TCutSheet", "90 at square")},
    {false, "0", QT_TRANSLATE_NOOP("TCutSheet", "0 at square")},
};

// The marks the settings are rounded to, in hundredths of a degree (0: not
// rounded); the captions are numbers, written with the window's decimal mark.
inline constexpr ChoiceRow<int> kStepChoices[] = {
    {0, "none", QT_TRANSLATE_NOOP("TCutSheet", "Not rounded")},
    {1, "0.01", "0.01\u00b0"},
    {10, "0.1", "0.1\u00b0"},
    {50, "0.5", "0.5\u00b0"},
    {100, "1", "1\u00b0"},
};
