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

// Stands in for the joint kinds' cuts until they land: each leg's cut of
// today's mitre of equal boards, from the results (Miter 90 - C, Bevel
// 90 - TrueAngle / 2, Rip 90 - B, no setback, no thickness).
LegCut EqualMitreLegCut(const JointResults& results, int leg);

// --setup: a tab and the setup words of each leg, for the options' saw.
void AppendSetups(const JointFigures& sheet, const OutputOptions& options, std::string& out);

// --header: the names of the figures, separated by tabs, and a line end.
void AppendHeader(const OutputOptions& options, std::string& out);

// A batch line: the texts of the figures of a computed sheet, separated by
// tabs, and a line end.
void AppendFigureRow(const JointFigures& sheet, const OutputOptions& options, std::string& out);

// --calc A b a1 a2: one NAME<TAB>TEXT line for each figure of a computed sheet.
void AppendFigureLines(const JointFigures& sheet, const OutputOptions& options, std::string& out);
