#pragma once
// The edits and memos as the notices of their text limit name them, and the
// fill limit of the remark memo; part of the window set-up.

class TForm1;

void EingabefelderEinrichten(TForm1& form);
