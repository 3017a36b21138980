// How the command line writes the figures of a sheet: which figures, by the
// names and in the order of the figure table, each in the chosen length format.
#pragma once

#include <span>
#include <string>

#include "calc/Figures.h"
#include "calc/JointCuts.h"
#include "calc/JointSheet.h"
#include "cli/Options.h"

// The eight results, then the saw settings when asked for.
std::span<const FigureRow> OutputFigures(const OutputOptions& options);
// After them with --cuts: each leg's Miter and Bevel, the rip bevels, then the
// marking lengths (the sheet's FillMarks); else none.
std::span<const FigureRow> CutFigures(const OutputOptions& options);

// What --cuts writes for a leg's Miter and Bevel when its cut cannot be made
// flat. A marking length not known is UnknownMarkText's words.
inline constexpr std::string_view kNotFlatText = "not flat";

// --setup: a tab and the setup words of each leg, for the options' saw.
void AppendSetups(const JointFigures& sheet, const OutputOptions& options, std::string& out);

// --header: the names of the figures, separated by tabs, and a line end.
void AppendHeader(const OutputOptions& options, std::string& out);

// A batch line: the texts of the figures of a computed sheet, separated by
// tabs, and a line end.
void AppendFigureRow(const JointFigures& sheet, const OutputOptions& options, std::string& out);

// --calc A b a1 a2: one NAME<TAB>TEXT line for each figure of a computed sheet.
void AppendFigureLines(const JointFigures& sheet, const OutputOptions& options, std::string& out);
