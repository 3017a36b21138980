// A job on paper: the cut list table, one row per joint, and after it, when
// asked for, one cut sheet page per joint.
#pragma once

#include <QString>

#include "job/Job.h"

class QPagedPaintDevice;

// Prints the job on `printer` in its page size (A4, Letter, ...): portrait
// when the table fits across, else landscape, the type made smaller only when
// it fits neither way. Every page is headed by the job's title, the date and
// "page N of M"; the column heads stand on every page of the table; a row is
// never split across pages; a joint that is refused or faults has its message
// in its row. With `withSheets`, each joint that computed gets the cut sheet
// dialog's page after the table. The printer's margins are set here. False,
// with `error` set when given, when the printer cannot be painted on.
bool PrintJob(const Job& job, QPagedPaintDevice& printer, bool withSheets, QString* error);
