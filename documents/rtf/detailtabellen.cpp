// The fixed RTF lines of the four section tables of the detail profile, as
// the document writes them, and the rows of each table in order. Nothing here
// is computed: edit the lines only together with the document they produce.

#include "documents/rtf/detailtabellen.h"

namespace {

// Row definitions; "@I" is the indent, "@1".. the right edges of the cells,
// "@K" "@G" "@M" "@H" the shading of the level cells, "@Z" the merged cell.
const QByteArrayList vierstufigVorlage{
    R"~(\cell\row\pard \trowd\trql\trleft@I\trrh-0\trpaddft3\trpaddt0\trpaddfl3\trpaddl108\trpaddfb3\trpaddb0\trpaddfr3\trpaddr108\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1)~",
    R"~(\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx@1\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrr\brdrs\brdrw1\brdrcf9\cellx@2\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9@K\cellx@3)~",
    R"~(\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9@G\cellx@4\clbrdrt\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9@M\cellx@5\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9@H\cellx@6\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrr\brdrs\brdrw1\brdrcf9\cellx@7)~",
};
// Five cells instead of the seven of the four-level row: one merged cell stands where the other
// template has "@G", "@M" and "@H", so exactly five edges go with it. In section 1 those are 491,
// 3706, 4434, 6604 and 9638, which makes the merged cell 6604 - 4434 = 2170 twips wide, nearly the
// 2174 of the three cells it replaces. The leading "\cell\row\pard" closes the row written before,
// so a row is complete once the next block has begun.
const QByteArrayList zweistufigVorlage{
    R"~(\cell\row\pard \trowd\trql\trleft@I\trrh-0\trpaddft3\trpaddt0\trpaddfl3\trpaddl108\trpaddfb3\trpaddb0\trpaddfr3\trpaddr108\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1)~",
    R"~(\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx@1\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrr\brdrs\brdrw1\brdrcf9\cellx@2\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9@K\cellx@3)~",
    R"~(\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9@Z\cellx@4\clbrdrt\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx@5)~",
};
// Indent and right edges are written out here (-6 and 515 to 9638), so the shading placeholders
// are the ones left open. "\trkeep" stops a page break from splitting the row. The control words
// are those of gehalten4, but the line breaks differ around "@H": here it starts a line of its
// own. Merging the two lists would leave the table looking the same and still change the bytes of
// the document.
const QByteArrayList ersteZeile4{
    R"~(\cell\row\pard \trowd\trql\trleft-6\trkeep\trrh-0\trpaddft3\trpaddt0\trpaddfl3\trpaddl108\trpaddfb3\trpaddb0\trpaddfr3\trpaddr108\clbrdrt\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx515\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1)~",
    R"~(\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx3716\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9)~",
    R"~(@K\cellx4451\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9@G\cellx5183\clbrdrt\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9@M\cellx5914\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9)~",
    R"~(@H\cellx6646\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrr\brdrs\brdrw1\brdrcf9\cellx9638)~",
};
// Four-level row for the detail features 1 and 2 of question 1, with "\trkeep" so that the row
// stays on one page. The edges 515, 3716, 4451, 5183, 5914, 6646 and 9638 repeat the ones passed
// for the four-level template of section 4; when a column moves, both places and the section head
// have to follow, or the vertical lines no longer meet.
const QByteArrayList gehalten4{
    R"~(\cell\row\pard \trowd\trql\trleft-6\trkeep\trrh-0\trpaddft3\trpaddt0\trpaddfl3\trpaddl108\trpaddfb3\trpaddb0\trpaddfr3\trpaddr108\clbrdrt\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx515\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1)~",
    R"~(\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx3716\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9)~",
    R"~(@K\cellx4451\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9@G\cellx5183\clbrdrt\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9@M\cellx5914\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9@H\cellx6646\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrr\brdrs\brdrw1\brdrcf9\cellx9638)~",
};
// The two-level counterpart of gehalten4, for detail feature 3 of question 1. The edges 5183 and
// 5914 are missing, so the cell with "@Z" reaches from 4451 to 6646, which is 2195 twips, and
// covers the three columns "geringe", "mittlere" and "hohe". Five cell definitions mean that a row
// using it needs five cell contents.
const QByteArrayList gehaltenZweistufig4{
    R"~(\cell\row\pard \trowd\trql\trleft-6\trkeep\trrh-0\trpaddft3\trpaddt0\trpaddfl3\trpaddl108\trpaddfb3\trpaddb0\trpaddfr3\trpaddr108\clbrdrt\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx515\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1)~",
    R"~(\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx3716\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9)~",
    R"~(@K\cellx4451\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9@Z\cellx6646\clbrdrt\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx9638)~",
};
// Four-level row for questions 2 to 9 of section 4. It has the indent and edges of gehalten4 but
// no "\trkeep", so a long remark may run over a page break here. Like the other written-out rows
// it keeps its shading placeholders, since the shade depends on the stored answers of one
// activity.
const QByteArrayList haupt4{
    R"~(\cell\row\pard \trowd\trql\trleft-6\trrh-0\trpaddft3\trpaddt0\trpaddfl3\trpaddl108\trpaddfb3\trpaddb0\trpaddfr3\trpaddr108\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1)~",
    R"~(\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx515\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)~",
    R"~(\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\cellx3716\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9)~",
    R"~(@K\cellx4451\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9@G\cellx5183\clbrdrt\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9@M\cellx5914\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9)~",
    R"~(@H\cellx6646\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrr\brdrs\brdrw1\brdrcf9\cellx9638)~",
};

// The head row has six cells where a four-level row has seven: its first cell runs up to 3706 and
// so spans the number and the title column. First come the six cell definitions, then the six
// texts. There is no "\cell" after "Bemerkungen", because the first row definition that follows
// begins with it. The leading "\cell\row" in turn closes a row of the block before, which
// therefore has to end inside an open table row. "\clcbpat5" and "\brdrcf9" are positions in the
// colour table of the RTF header.
const QByteArrayList kopf1{
    R"~(\cell\row\pard \trowd\trql\trleft0\trkeep\trrh-0\trpaddft3\trpaddt0\trpaddfl3\trpaddl108\trpaddfb3\trpaddb0\trpaddfr3\trpaddr108\clbrdrt\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx3706\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx4430\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx5154\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5)~",
    R"~(\cellx5878\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx6604\clbrdrt\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx9638)~",
    R"~(\pard\intbl\pard\plain \intbl\ltrpar\s30\cf0\tx0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb120\ql\rtlch\af7\afs22\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs22)~",
    R"~(\lang1031\b\loch\f7\fs22\lang1031\b {\rtlch \ltrch\loch\f7\fs22\lang1031\i0\b Arbeitsumgebung})~",
    R"~(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb185\ql\rtlch\af7\afs14\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs14\lang1031)~",
    R"~(\b\loch\f7\fs14\lang1031\b {\rtlch \ltrch\loch\f7\fs14\lang1031\i0\b keine})~",
    R"~(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb185\ql\rtlch\af7\afs14\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs14\lang1031)~",
    R"~(\b\loch\f7\fs14\lang1031\b {\rtlch \ltrch\loch\f7\fs14\lang1031\i0\b geringe})~",
    R"~(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb185\ql\rtlch\af7\afs14\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs14\lang1031)~",
    R"~(\b\loch\f7\fs14\lang1031\b {\rtlch \ltrch\loch\f7\fs14\lang1031\i0\b mittlere})~",
    R"~(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb185\ql\rtlch\af7\afs14\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs14\lang1031)~",
    R"~(\b\loch\f7\fs14\lang1031\b {\rtlch \ltrch\loch\f7\fs14\lang1031\i0\b hohe})~",
    R"~(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb120\ql\rtlch\af7\afs20\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs20)~",
    R"~(\lang1031\b\loch\f7\fs20\lang1031\b {\rtlch \ltrch\loch\f7\fs20\lang1031\i0\b Bemerkungen})~",
};
// Section 2 starts on a new page: the last row of section 1 is closed, then "\page" and a
// paragraph outside the table follow before the new row is defined. That paragraph is set in
// "\fs2", and as RTF counts font sizes in half points this is 1 pt, so the gap above the table is
// hardly visible. The column edges are the same as in section 1.
const QByteArrayList kopf2{
    R"~(\cell\row\pard \page\pard\plain \ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\ql\rtlch\afs2\lang1025\ltrch\dbch\af4\langfe255\hich\f4\fs2\lang1031\loch\f4\fs2)~",
    R"~(\lang1031 )~",
    R"~(\par \trowd\trql\trleft0\trkeep\trrh-0\trpaddft3\trpaddt0\trpaddfl3\trpaddl108\trpaddfb3\trpaddb0\trpaddfr3\trpaddr108\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx3706\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx4430\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5)~",
    R"~(\cellx5154\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx5878\clbrdrt\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx6604\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx9638)~",
    R"~(\pard\intbl\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb120\ql\rtlch\af7\afs22\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs22\lang1031)~",
    R"~(\b\loch\f7\fs22\lang1031\b {\rtlch \ltrch\loch\f7\fs22\lang1031\i0\b Physische Belastungen})~",
    R"~(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb185\ql\rtlch\af7\afs14\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs14\lang1031)~",
    R"~(\b\loch\f7\fs14\lang1031\b {\rtlch \ltrch\loch\f7\fs14\lang1031\i0\b keine})~",
    R"~(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb185\ql\rtlch\af7\afs14\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs14\lang1031)~",
    R"~(\b\loch\f7\fs14\lang1031\b {\rtlch \ltrch\loch\f7\fs14\lang1031\i0\b geringe})~",
    R"~(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb185\ql\rtlch\af7\afs14\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs14\lang1031)~",
    R"~(\b\loch\f7\fs14\lang1031\b {\rtlch \ltrch\loch\f7\fs14\lang1031\i0\b mittlere})~",
    R"~(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb185\ql\rtlch\af7\afs14\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs14\lang1031)~",
    R"~(\b\loch\f7\fs14\lang1031\b {\rtlch \ltrch\loch\f7\fs14\lang1031\i0\b hohe})~",
    R"~(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb120\ql\rtlch\af7\afs20\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs20)~",
    R"~(\lang1031\b\loch\f7\fs20\lang1031\b {\rtlch \ltrch\loch\f7\fs20\lang1031\i0\b Bemerkungen})~",
};
// No page break and no paragraph in between, so this head follows the last row of section 2
// directly. The left edge moves from 0 to -6 twips, matching the "-6" passed for the rows of this
// section, while the right edges stay at 3706 to 9638. Unlike the heads of sections 1 and 2 it
// carries no "\trkeep".
const QByteArrayList kopf3{
    R"~(\cell\row\pard\trowd\trql\trleft-6\trrh-0\trpaddft3\trpaddt0\trpaddfl3\trpaddl108\trpaddfb3\trpaddb0\trpaddfr3\trpaddr108\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx3706\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx4430\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5)~",
    R"~(\cellx5154\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx5878\clbrdrt\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx6604\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx9638)~",
    R"~(\pard\intbl\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb120\ql\rtlch\af7\afs22\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs22\lang1031)~",
    R"~(\b\loch\f7\fs22\lang1031\b {\rtlch \ltrch\loch\f7\fs22\lang1031\i0\b Psychische Belastungen})~",
    R"~(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb185\ql\rtlch\af7\afs14\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs14\lang1031)~",
    R"~(\b\loch\f7\fs14\lang1031\b {\rtlch \ltrch\loch\f7\fs14\lang1031\i0\b keine})~",
    R"~(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb185\ql\rtlch\af7\afs14\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs14\lang1031)~",
    R"~(\b\loch\f7\fs14\lang1031\b {\rtlch \ltrch\loch\f7\fs14\lang1031\i0\b geringe})~",
    R"~(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb185\ql\rtlch\af7\afs14\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs14\lang1031)~",
    R"~(\b\loch\f7\fs14\lang1031\b {\rtlch \ltrch\loch\f7\fs14\lang1031\i0\b mittlere})~",
    R"~(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb185\ql\rtlch\af7\afs14\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs14\lang1031)~",
    R"~(\b\loch\f7\fs14\lang1031\b {\rtlch \ltrch\loch\f7\fs14\lang1031\i0\b hohe})~",
    R"~(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb120\ql\rtlch\af7\afs20\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs20)~",
    R"~(\lang1031\b\loch\f7\fs20\lang1031\b {\rtlch \ltrch\loch\f7\fs20\lang1031\i0\b Bemerkungen})~",
};
// The right edges differ from the first three heads: 3716, 4451, 5183, 5914 and 6646 in place of
// 3706, 4430, 5154, 5878 and 6604. They have to equal the edges of the section 4 rows, since RTF
// gives each row its own cell borders and nothing else keeps the columns aligned.
const QByteArrayList kopf4{
    R"~(\cell\row\pard\trowd\trql\trleft-6\trrh-0\trpaddft3\trpaddt0\trpaddfl3\trpaddl108\trpaddfb3\trpaddb0\trpaddfr3\trpaddr108\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx3716\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx4451\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5)~",
    R"~(\cellx5183\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx5914\clbrdrt\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrl\brdrs\brdrw1\brdrcf9\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx6646\clbrdrt\brdrs\brdrw1\brdrcf9\clbrdrl\brdrs\brdrw1\brdrcf9)~",
    R"~(\clbrdrb\brdrs\brdrw1\brdrcf9\clbrdrr\brdrs\brdrw1\brdrcf9\clcbpat5\cellx9638)~",
    R"~(\pard\intbl\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb120\ql\rtlch\af7\afs22\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs22\lang1031)~",
    R"~(\b\loch\f7\fs22\lang1031\b {\rtlch \ltrch\loch\f7\fs22\lang1031\i0\b Sonstige Anforderungen})~",
    R"~(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb185\ql\rtlch\af7\afs14\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs14\lang1031)~",
    R"~(\b\loch\f7\fs14\lang1031\b {\rtlch \ltrch\loch\f7\fs14\lang1031\i0\b keine})~",
    R"~(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb185\ql\rtlch\af7\afs14\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs14\lang1031)~",
    R"~(\b\loch\f7\fs14\lang1031\b {\rtlch \ltrch\loch\f7\fs14\lang1031\i0\b geringe})~",
    R"~(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb185\ql\rtlch\af7\afs14\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs14\lang1031)~",
    R"~(\b\loch\f7\fs14\lang1031\b {\rtlch \ltrch\loch\f7\fs14\lang1031\i0\b mittlere})~",
    R"~(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb185\ql\rtlch\af7\afs14\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs14\lang1031)~",
    R"~(\b\loch\f7\fs14\lang1031\b {\rtlch \ltrch\loch\f7\fs14\lang1031\i0\b hohe})~",
    R"~(\cell\pard\plain \intbl\ltrpar\s30\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb120\ql\rtlch\af7\afs20\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs20)~",
    R"~(\lang1031\b\loch\f7\fs20\lang1031\b {\rtlch \ltrch\loch\f7\fs20\lang1031\i0\b Bemerkungen})~",
};

// First cell of a numbered row. It starts with "\pard\intbl" and without "\cell", because the row
// definition before it has already closed the previous row. The second part opens a group with "{"
// that has to be closed after the text. Its trailing blank ends the control word "\b0"; without it
// the number 1 would be read as part of "\b01" and vanish from the cell.
const Zellform s1Nummer{R"~(\pard\intbl\pard\plain \intbl\ltrpar\s1\cf0\qc{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb96\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)~",
    R"~(\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 )~", true};
// Empty number cell of a detail row. The row definition has a cell up to 491, so some content has
// to be given for it; if it were left out, the title would move into the number column. No group
// is opened, hence there is no bracket to close. The font is 5 pt ("\fs10"), smaller than the
// title, so the empty cell does not determine the height of the row.
const Zellform s1OhneNummer{R"~(\pard\intbl\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\ql\rtlch\af7\afs10\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs10\lang1031\loch\f7)~",
    R"~(\fs10\lang1031 )~", false};
// The leading "\cell" ends the number cell, so a title can follow s1Nummer as well as
// s1OhneNummer. The text is 8 pt with 96 twips (4.8 pt) above it, the same distance as in the
// number cell, which puts number and title on one line. Used for questions 1, 2 and 4 to 8 and for
// the details of 1 and 2.
const Zellform s1Titel1{R"~(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb96\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031\loch\f7)~",
    R"~(\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 )~", true};
// Differs from s1Titel1 by "\ab" alone, which makes bold the associated font of right-to-left
// text; the German title looks the same. Question 3 uses it.
const Zellform s1Titel2{R"~(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb96\ql\rtlch\af7\afs16\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031\loch\f7)~",
    R"~(\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 )~", true};
// Paragraph style 31 instead of 1, otherwise the settings of s1Titel1. It belongs to questions 9
// to 11 and the detail rows of question 11. The style number refers to the style sheet in the RTF
// header, so renumbering there has to be repeated here.
const Zellform s1Titel3{R"~(\cell\pard\plain \intbl\ltrpar\s31\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb96\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031\loch\f7)~",
    R"~(\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 )~", true};
// Level cells of questions 1 and 2, whose rows head a list of details: bold, centred and 10 pt. A
// row names a single level form, so its level cells share one layout and differ in their shading.
// Each use starts with "\cell" and thereby closes the cell to its left; no group is opened, so
// none has to be closed.
const Zellform s1Stufe1{R"~(\cell\pard\plain \intbl\ltrpar\s1\cf0\qc{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb96\rtlch\af7\afs20\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs20\lang1031)~",
    R"~(\b\loch\f7\fs20\lang1031\b )~", false};
// Plain 8 pt level cells for the detail rows of section 1 and for questions 3 to 10. The tab stop
// at 10205 twips lies to the right of the table, which ends at 9638.
const Zellform s1Stufe2{R"~(\cell\pard\plain \intbl\ltrpar\s18\cf0\qc\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb57\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)~",
    R"~(\loch\f7\fs16\lang1031 )~", false};
// s1Stufe1 with 48 instead of 96 twips above the text. Question 11 uses it together with
// s1Bemerkung4, which has the same 48 twips.
const Zellform s1Stufe3{R"~(\cell\pard\plain \intbl\ltrpar\s1\cf0\qc{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\rtlch\af7\afs20\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs20\lang1031)~",
    R"~(\b\loch\f7\fs20\lang1031\b )~", false};
// Remark cell of questions 1 and 2. The group switches italics on with "\i", whereas number and
// title say "\i0". It begins with "\cell" to end the last level cell, but its own end comes from
// the next row definition or section head. Its 96 twips of space match the title beside it.
const Zellform s1Bemerkung1{R"~(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb96\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031\loch\f7)~",
    R"~(\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i\b0 )~", false};
// The usual remark cell of section 1, with 57 twips above the text. It serves questions 4 to 10
// and those detail rows that do not use s1Bemerkung3.
const Zellform s1Bemerkung2{R"~(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb57\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031\loch\f7)~",
    R"~(\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i\b0 )~", false};
// Same spacing and font as s1Bemerkung2, but in paragraph style 18 with its tab stop. It occurs in
// the first detail row of questions 1, 2 and 11, in question 3, and in the two-level rows 1.11 and
// 11.6 together with the row after each of them.
const Zellform s1Bemerkung3{R"~(\cell\pard\plain \intbl\ltrpar\s18\cf0\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb57\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16)~",
    R"~(\lang1031\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i\b0 )~", false};
// Remark cell of question 11, with the smallest distance above the text in this section, 48 twips.
const Zellform s1Bemerkung4{R"~(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031\loch\f7)~",
    R"~(\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i\b0 )~", false};
// From section 2 on, number cells have 48 twips both above and below the text, where section 1 has
// 96 above and nothing below. Title and level cells of the question rows use the same pair, so the
// contents of a row stay level.
const Zellform s2Nummer{R"~(\pard\intbl\pard\plain \intbl\ltrpar\s1\cf0\qc{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\sa48\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)~",
    R"~(\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 )~", true};
// The same RTF as s1OhneNummer, kept under the name of its section so that one section can be
// changed without touching the other.
const Zellform s2OhneNummer{R"~(\pard\intbl\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\ql\rtlch\af7\afs10\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs10\lang1031\loch\f7)~",
    R"~(\fs10\lang1031 )~", false};
// One title form for questions and details alike. It opens a group, and the text and the closing
// bracket have to follow. The space of 48 twips above and below adds up to 96 per row, or 4.8 pt
// on top of the line height.
const Zellform s2Titel{R"~(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\sa48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)~",
    R"~(\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 )~", true};
// Level cells of the questions without detail rows, here 1, 2, 3 and 7.
const Zellform s2StufeSchlicht{R"~(\cell\pard\plain \intbl\ltrpar\s18\cf0\qc\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\sa48\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16)~",
    R"~(\lang1031\loch\f7\fs16\lang1031 )~", false};
// Level cells of the questions with detail rows, here 4, 5, 6 and 8: bold and 10 pt, so that the
// overall value stands out from the 8 pt cells below it. A question that gains its first detail
// row would change from the plain form to this one.
const Zellform s2StufeFett{R"~(\cell\pard\plain \intbl\ltrpar\s1\cf0\qc{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\sa48\rtlch\af7\afs20\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs20\lang1031)~",
    R"~(\b\loch\f7\fs20\lang1031\b )~", false};
// Level cells of the detail rows. There is space above the text (57 twips) but none below, unlike
// in the question rows. The RTF equals that of s1Stufe2.
const Zellform s2StufeMerkmal{R"~(\cell\pard\plain \intbl\ltrpar\s18\cf0\qc\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb57\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)~",
    R"~(\loch\f7\fs16\lang1031 )~", false};
// Remark cell of questions 1 and 7, in style 18 with space above and below.
const Zellform s2Bemerkung1{R"~(\cell\pard\plain \intbl\ltrpar\s18\cf0\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb48\sa48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7)~",
    R"~(\fs16\lang1031\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i\b0 )~", false};
// The most frequent remark cell of section 2: style 1, 48 twips above and nothing below. It serves
// questions 2, 3, 4 and 8 and the detail rows from the second one on.
const Zellform s2Bemerkung2{R"~(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031\loch\f7)~",
    R"~(\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i\b0 )~", false};
// Remark cell of questions 5 and 6. It is s2Bemerkung2 with an additional "\sa48", so the text
// also has 48 twips below it.
const Zellform s2Bemerkung3{R"~(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb48\sa48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16)~",
    R"~(\lang1031\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i\b0 )~", false};
// Remark cell of the first detail row of questions 4, 5, 6 and 8, again in style 18. When a detail
// is inserted at the top of such a list, the form has to be handed on to the new first row to keep
// that pattern.
const Zellform s2Bemerkung4{R"~(\cell\pard\plain \intbl\ltrpar\s18\cf0\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16)~",
    R"~(\lang1031\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i\b0 )~", false};
// Same RTF as s2Nummer. Section 3 has no detail rows, so it needs no form for an empty number
// cell.
const Zellform s3Nummer{R"~(\pard\intbl\pard\plain \intbl\ltrpar\s1\cf0\qc{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\sa48\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)~",
    R"~(\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 )~", true};
// Title cell of the eleven questions of section 3, with the text in an 8 pt group that starts by
// switching italics and bold off.
const Zellform s3Titel{R"~(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\sa48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)~",
    R"~(\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 )~", true};
// Section 3 has no question with details, so a single plain level form is enough; it equals
// s2StufeSchlicht.
const Zellform s3Stufe{R"~(\cell\pard\plain \intbl\ltrpar\s18\cf0\qc\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\sa48\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16)~",
    R"~(\lang1031\loch\f7\fs16\lang1031 )~", false};
// Remark cell of questions 1 to 4, as the name says. The three remark forms of this section differ
// in style and spacing, while font and size stay the same.
const Zellform s3Bemerkung1bis4{R"~(\cell\pard\plain \intbl\ltrpar\s18\cf0\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb48\sa48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7)~",
    R"~(\fs16\lang1031\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i\b0 )~", false};
// Remark cell of questions 5 to 9: style 1 and no space below the text, against style 18 with 48
// twips below in the form for questions 1 to 4.
const Zellform s3Bemerkung5bis9{R"~(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031\loch\f7)~",
    R"~(\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i\b0 )~", false};
// Remark cell of questions 10 and 11, without "\sb" or "\sa". As "\pard" resets the paragraph
// spacing, the text begins directly at the top of the cell and sits 48 twips higher than the title
// next to it.
const Zellform s3Bemerkung10und11{R"~(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031\loch\f7)~",
    R"~(\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i\b0 )~", false};
// Number cell of the fixed question rows and also of the rows for user-defined features, which
// take it through MerkmalzeilenformAbschnitt4. A change here shows in both.
const Zellform s4Nummer{R"~(\pard\intbl\pard\plain \intbl\ltrpar\s1\cf0\qc{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\sa48\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)~",
    R"~(\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 )~", true};
// Empty number cell at 8 pt, where sections 1 and 2 use 5 pt. The detail rows of question 1 are
// the ones that need it.
const Zellform s4OhneNummer{R"~(\pard\intbl\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031\loch\f7)~",
    R"~(\fs16\lang1031 )~", false};
// Title cell of the fixed rows and of the feature rows. For a feature the text comes from the
// user, so it is the caller of the form, not this list, that has to supply it as valid RTF.
const Zellform s4Titel{R"~(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\sa48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)~",
    R"~(\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i0\b0 )~", true};
// Level cells of question 1, the one question here with detail rows. Bold like s2StufeFett, but 8
// pt instead of 10 pt.
const Zellform s4StufeFett{R"~(\cell\pard\plain \intbl\ltrpar\s1\cf0\qc{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\sa48\rtlch\af7\afs16\lang1025\ab\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)~",
    R"~(\b\loch\f7\fs16\lang1031\b )~", false};
// Level cells of questions 2 to 10 and of the user-defined feature rows.
const Zellform s4StufeSchlicht{R"~(\cell\pard\plain \intbl\ltrpar\s18\cf0\qc\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb48\sa48\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16)~",
    R"~(\lang1031\loch\f7\fs16\lang1031 )~", false};
// Level cells of the six detail rows of question 1. The two-level rows among them use it too, as
// the merging of cells is a matter of the row definition and not of the cell form.
const Zellform s4StufeMerkmal{R"~(\cell\pard\plain \intbl\ltrpar\s18\cf0\qc\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\sb57\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031)~",
    R"~(\loch\f7\fs16\lang1031 )~", false};
// Remark cell of question 2, the first question after the detail rows. Same RTF as s2Bemerkung1.
const Zellform s4BemerkungA{R"~(\cell\pard\plain \intbl\ltrpar\s18\cf0\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb48\sa48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7)~",
    R"~(\fs16\lang1031\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i\b0 )~", false};
// The standard remark cell of section 4: questions 3 to 10, the details 1, 2, 5 and 6 of question
// 1, and the feature rows.
const Zellform s4BemerkungB{R"~(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16\lang1031\loch\f7)~",
    R"~(\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i\b0 )~", false};
// Remark cell of question 1, with 48 twips above and below the text as in its title cell.
const Zellform s4BemerkungC{R"~(\cell\pard\plain \intbl\ltrpar\s1\cf0{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb48\sa48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16)~",
    R"~(\lang1031\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i\b0 )~", false};
// Remark cell of the two-level details 3 and 4 of question 1: style 18 with the tab stop and no
// space below the text.
const Zellform s4BemerkungD{R"~(\cell\pard\plain \intbl\ltrpar\s18\cf0\tx10205{\*\hyphen2\hyphlead2\hyphtrail2\hyphmax0}\aspalpha\sb48\ql\rtlch\af7\afs16\lang1025\ltrch\dbch\af7\langfe255\hich\f7\fs16)~",
    R"~(\lang1031\loch\f7\fs16\lang1031 {\rtlch \ltrch\loch\f7\fs16\lang1031\i\b0 )~", false};

// Rows of section 1 in printing order: 11 questions and 30 details (12 for question 1, 10 for
// question 2, 8 for question 11). A main row has detail number 0; {2, 3} is detail 3 of question
// 2. Number and title are finished RTF text, with umlauts as hex escapes such as "\'e4". Row kind
// and definition belong together: the two-level rows 1.11 and 11.6 name Zweistufig. Rows 1.1 and
// 1.2 are the two with their own way of breaking the remark line. The forms have to be defined
// above, as objects of a file are initialised in order.
const QList<Detailzeile> zeilen1{
    {Zeilenart::Hauptzeile, 1, 0, R"~(1)~", R"~(Unfallgef\'e4hrdungen)~", Definition::Vierstufig,
     s1Nummer, s1Titel1, s1Stufe1, s1Bemerkung1, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 1, 1, R"~()~", R"~(1. Ungesch\'fctzte bewegte Maschinenteile)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel1, s1Stufe2, s1Bemerkung3, Bemerkungsumbruch::GleicheZeile},
    {Zeilenart::Unterzeile, 1, 2, R"~()~", R"~(2. Gef\'e4hrliche Oberfl\'e4chen)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::KlammerAmEnde},
    {Zeilenart::Unterzeile, 1, 3, R"~()~", R"~(3. Bewegte Transport- und Arbeitsmittel)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 1, 4, R"~()~", R"~(4. Unkontrolliert bewegte o. fallende Teile)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 1, 5, R"~()~", R"~(5. Stolper-, Rutsch-, Sturzgefahr)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 1, 6, R"~()~", R"~(6. Absturzgefahr)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 1, 7, R"~()~", R"~(7. Elektrische Gef\'e4hrdungen)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 1, 8, R"~()~", R"~(8. Unkontrollierte Reaktionen)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 1, 9, R"~()~", R"~(9. Brand- oder Explosionsgef\'e4hrdungen)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 1, 10, R"~()~", R"~(10. Thermische Gef\'e4hrdungen)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Zweistufenzeile, 1, 11, R"~()~", R"~(11. Gefahr des Ertrinkens oder Erstickens)~", Definition::Zweistufig,
     s1OhneNummer, s1Titel1, s1Stufe2, s1Bemerkung3, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 1, 12, R"~()~", R"~(12. Sonstige Gef\'e4hrdungen)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel1, s1Stufe2, s1Bemerkung3, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 2, 0, R"~(2)~", R"~(Pers\'f6nliche Schutzausr\'fcstungen (PSA))~", Definition::Vierstufig,
     s1Nummer, s1Titel1, s1Stufe1, s1Bemerkung1, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 2, 1, R"~()~", R"~(1. Geh\'f6rschutz)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel1, s1Stufe2, s1Bemerkung3, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 2, 2, R"~()~", R"~(2. Atemschutz)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 2, 3, R"~()~", R"~(3. Augen- oder Gesichtsschutz)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 2, 4, R"~()~", R"~(4. Schutzkleidung)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 2, 5, R"~()~", R"~(5. Fu\'df- oder Knieschutz)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 2, 6, R"~()~", R"~(6. Kopfschutz)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 2, 7, R"~()~", R"~(7. Schutzhandschuhe)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 2, 8, R"~()~", R"~(8. Absturzsicherungen)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 2, 9, R"~()~", R"~(9. Sicherungen gegen Ertrinken)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 2, 10, R"~()~", R"~(10. Kombinierte PSA)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 3, 0, R"~(3)~", R"~(Klimatische Belastungen)~", Definition::Vierstufig,
     s1Nummer, s1Titel2, s1Stufe2, s1Bemerkung3, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 4, 0, R"~(4)~", R"~(L\'e4rm)~", Definition::Vierstufig,
     s1Nummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 5, 0, R"~(5)~", R"~(Ganzk\'f6rper-Vibrationen)~", Definition::Vierstufig,
     s1Nummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 6, 0, R"~(6)~", R"~(Hand-Arm-Vibrationen)~", Definition::Vierstufig,
     s1Nummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 7, 0, R"~(7)~", R"~(Gefahrstoffe)~", Definition::Vierstufig,
     s1Nummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 8, 0, R"~(8)~", R"~(Biologische Arbeitsstoffe)~", Definition::Vierstufig,
     s1Nummer, s1Titel1, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 9, 0, R"~(9)~", R"~(Hautbelastung)~", Definition::Vierstufig,
     s1Nummer, s1Titel3, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 10, 0, R"~(10)~", R"~(Ung\'fcnstige Beleuchtung)~", Definition::Vierstufig,
     s1Nummer, s1Titel3, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 11, 0, R"~(11)~", R"~(Weitere Einwirkungen)~", Definition::Vierstufig,
     s1Nummer, s1Titel3, s1Stufe3, s1Bemerkung4, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 11, 1, R"~()~", R"~(1. Ultraviolette Strahlung)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel3, s1Stufe2, s1Bemerkung3, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 11, 2, R"~()~", R"~(2. Infrarote Strahlung)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel3, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 11, 3, R"~()~", R"~(3. Laserstrahlung)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel3, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 11, 4, R"~()~", R"~(4. Ionisierende Strahlung)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel3, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 11, 5, R"~()~", R"~(5. Elektromagnetische Felder)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel3, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Zweistufenzeile, 11, 6, R"~()~", R"~(6. \'dcberdruck)~", Definition::Zweistufig,
     s1OhneNummer, s1Titel3, s1Stufe2, s1Bemerkung3, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 11, 7, R"~()~", R"~(7. Unterdruck)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel3, s1Stufe2, s1Bemerkung3, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 11, 8, R"~()~", R"~(8. Geruchsbel\'e4stigung)~", Definition::Vierstufig,
     s1OhneNummer, s1Titel3, s1Stufe2, s1Bemerkung2, Bemerkungsumbruch::EigeneZeile},
};

// 22 rows: 8 questions and 14 details, under questions 4 (five), 5 (two), 6 (two) and 8 (five).
// They all use the four-level definition, and the table of section 2 offers no other. A two-level
// row would first need an entry for Zweistufig there. The detail number is stored apart from the
// "1." in the title, so renumbering a row means changing both.
const QList<Detailzeile> zeilen2{
    {Zeilenart::Hauptzeile, 1, 0, R"~(1)~", R"~(Sitzen)~", Definition::Vierstufig,
     s2Nummer, s2Titel, s2StufeSchlicht, s2Bemerkung1, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 2, 0, R"~(2)~", R"~(Stehen)~", Definition::Vierstufig,
     s2Nummer, s2Titel, s2StufeSchlicht, s2Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 3, 0, R"~(3)~", R"~(Gehen)~", Definition::Vierstufig,
     s2Nummer, s2Titel, s2StufeSchlicht, s2Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 4, 0, R"~(4)~", R"~(Zwangshaltungen)~", Definition::Vierstufig,
     s2Nummer, s2Titel, s2StufeFett, s2Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 4, 1, R"~()~", R"~(1. Rumpf gebeugt, geneigt, verdreht)~", Definition::Vierstufig,
     s2OhneNummer, s2Titel, s2StufeMerkmal, s2Bemerkung4, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 4, 2, R"~()~", R"~(2. Hocken)~", Definition::Vierstufig,
     s2OhneNummer, s2Titel, s2StufeMerkmal, s2Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 4, 3, R"~()~", R"~(3. Knien)~", Definition::Vierstufig,
     s2OhneNummer, s2Titel, s2StufeMerkmal, s2Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 4, 4, R"~()~", R"~(4. \'dcberkopfarbeit)~", Definition::Vierstufig,
     s2OhneNummer, s2Titel, s2StufeMerkmal, s2Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 4, 5, R"~()~", R"~(5. Liegen)~", Definition::Vierstufig,
     s2OhneNummer, s2Titel, s2StufeMerkmal, s2Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 5, 0, R"~(5)~", R"~(Belastende Fortbewegung)~", Definition::Vierstufig,
     s2Nummer, s2Titel, s2StufeFett, s2Bemerkung3, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 5, 1, R"~()~", R"~(1. Klettern oder Steigen)~", Definition::Vierstufig,
     s2OhneNummer, s2Titel, s2StufeMerkmal, s2Bemerkung4, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 5, 2, R"~()~", R"~(2. Kriechen oder Rutschen)~", Definition::Vierstufig,
     s2OhneNummer, s2Titel, s2StufeMerkmal, s2Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 6, 0, R"~(6)~", R"~(Manuelle Lastenhandhabung)~", Definition::Vierstufig,
     s2Nummer, s2Titel, s2StufeFett, s2Bemerkung3, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 6, 1, R"~()~", R"~(1. Heben und Tragen)~", Definition::Vierstufig,
     s2OhneNummer, s2Titel, s2StufeMerkmal, s2Bemerkung4, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 6, 2, R"~()~", R"~(2. Ziehen und Schieben)~", Definition::Vierstufig,
     s2OhneNummer, s2Titel, s2StufeMerkmal, s2Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 7, 0, R"~(7)~", R"~(Dynamische Ganzk\'f6rperarbeit)~", Definition::Vierstufig,
     s2Nummer, s2Titel, s2StufeSchlicht, s2Bemerkung1, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 8, 0, R"~(8)~", R"~(K\'f6rperteil-Bewegungen)~", Definition::Vierstufig,
     s2Nummer, s2Titel, s2StufeFett, s2Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 8, 1, R"~()~", R"~(1. Finger und H\'e4nde)~", Definition::Vierstufig,
     s2OhneNummer, s2Titel, s2StufeMerkmal, s2Bemerkung4, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 8, 2, R"~()~", R"~(2. H\'e4nde und Arme)~", Definition::Vierstufig,
     s2OhneNummer, s2Titel, s2StufeMerkmal, s2Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 8, 3, R"~()~", R"~(3. Rumpf)~", Definition::Vierstufig,
     s2OhneNummer, s2Titel, s2StufeMerkmal, s2Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 8, 4, R"~()~", R"~(4. F\'fc\'dfe und Beine)~", Definition::Vierstufig,
     s2OhneNummer, s2Titel, s2StufeMerkmal, s2Bemerkung2, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 8, 5, R"~()~", R"~(5. Kopf und Hals)~", Definition::Vierstufig,
     s2OhneNummer, s2Titel, s2StufeMerkmal, s2Bemerkung2, Bemerkungsumbruch::EigeneZeile},
};

// Eleven questions without details, so the detail number is 0 throughout and each row has a
// printed number. The remark form follows the question number (1 to 4, 5 to 9, 10 and 11); a row
// moved to another place has to change its form to keep to that grouping.
const QList<Detailzeile> zeilen3{
    {Zeilenart::Hauptzeile, 1, 0, R"~(1)~", R"~(Arbeitsplatzunsicherheit)~", Definition::Vierstufig,
     s3Nummer, s3Titel, s3Stufe, s3Bemerkung1bis4, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 2, 0, R"~(2)~", R"~(Zeitdruck)~", Definition::Vierstufig,
     s3Nummer, s3Titel, s3Stufe, s3Bemerkung1bis4, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 3, 0, R"~(3)~", R"~(Monotonie)~", Definition::Vierstufig,
     s3Nummer, s3Titel, s3Stufe, s3Bemerkung1bis4, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 4, 0, R"~(4)~", R"~(Aufmerksamkeit)~", Definition::Vierstufig,
     s3Nummer, s3Titel, s3Stufe, s3Bemerkung1bis4, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 5, 0, R"~(5)~", R"~(Wenig T\'e4tigkeitsspielraum)~", Definition::Vierstufig,
     s3Nummer, s3Titel, s3Stufe, s3Bemerkung5bis9, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 6, 0, R"~(6)~", R"~(Verantwortung)~", Definition::Vierstufig,
     s3Nummer, s3Titel, s3Stufe, s3Bemerkung5bis9, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 7, 0, R"~(7)~", R"~(Emotionsarbeit)~", Definition::Vierstufig,
     s3Nummer, s3Titel, s3Stufe, s3Bemerkung5bis9, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 8, 0, R"~(8)~", R"~(Konfliktbew\'e4ltigung)~", Definition::Vierstufig,
     s3Nummer, s3Titel, s3Stufe, s3Bemerkung5bis9, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 9, 0, R"~(9)~", R"~(Wenig Kooperation und Kommunikation)~", Definition::Vierstufig,
     s3Nummer, s3Titel, s3Stufe, s3Bemerkung5bis9, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 10, 0, R"~(10)~", R"~(Wenig Lernerfordernisse)~", Definition::Vierstufig,
     s3Nummer, s3Titel, s3Stufe, s3Bemerkung10und11, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 11, 0, R"~(11)~", R"~(Ungünstige Arbeitszeiten)~", Definition::Vierstufig,
     s3Nummer, s3Titel, s3Stufe, s3Bemerkung10und11, Bemerkungsumbruch::EigeneZeile},
};

// 16 rows: 10 questions and the 6 details of question 1. The definition changes on the way down:
// question 1 and its details 1 to 3 use rows that may not be split by a page break, details 4 to 6
// the two-level template, questions 2 to 9 the written-out main row, and question 10 the
// four-level template. The two-level kind goes with Zweistufig or GehaltenZweistufig. The row
// "Weitere Merkmale" is the one that sets the last field, to false; the others leave it at its
// default.
const QList<Detailzeile> zeilen4{
    {Zeilenart::Hauptzeile, 1, 0, R"~(1)~", R"~(Sehen)~", Definition::ErsteZeile,
     s4Nummer, s4Titel, s4StufeFett, s4BemerkungC, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 1, 1, R"~()~", R"~(1. Sehen im Nahbereich)~", Definition::Gehalten,
     s4OhneNummer, s4Titel, s4StufeMerkmal, s4BemerkungB, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Unterzeile, 1, 2, R"~()~", R"~(2. Sehen im Fernbereich)~", Definition::Gehalten,
     s4OhneNummer, s4Titel, s4StufeMerkmal, s4BemerkungB, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Zweistufenzeile, 1, 3, R"~()~", R"~(3. Farbensehen)~", Definition::GehaltenZweistufig,
     s4OhneNummer, s4Titel, s4StufeMerkmal, s4BemerkungD, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Zweistufenzeile, 1, 4, R"~()~", R"~(4. R\'e4umliches Sehen)~", Definition::Zweistufig,
     s4OhneNummer, s4Titel, s4StufeMerkmal, s4BemerkungD, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Zweistufenzeile, 1, 5, R"~()~", R"~(5. Gesichtsfeld)~", Definition::Zweistufig,
     s4OhneNummer, s4Titel, s4StufeMerkmal, s4BemerkungB, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Zweistufenzeile, 1, 6, R"~()~", R"~(6. D\'e4mmerungssehen)~", Definition::Zweistufig,
     s4OhneNummer, s4Titel, s4StufeMerkmal, s4BemerkungB, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 2, 0, R"~(2)~", R"~(H\'f6ren)~", Definition::Haupt,
     s4Nummer, s4Titel, s4StufeSchlicht, s4BemerkungA, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 3, 0, R"~(3)~", R"~(Tasten und F\'fchlen)~", Definition::Haupt,
     s4Nummer, s4Titel, s4StufeSchlicht, s4BemerkungB, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 4, 0, R"~(4)~", R"~(Riechen und Schmecken)~", Definition::Haupt,
     s4Nummer, s4Titel, s4StufeSchlicht, s4BemerkungB, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 5, 0, R"~(5)~", R"~(Gleichgewicht)~", Definition::Haupt,
     s4Nummer, s4Titel, s4StufeSchlicht, s4BemerkungB, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 6, 0, R"~(6)~", R"~(Lesen und Schreiben)~", Definition::Haupt,
     s4Nummer, s4Titel, s4StufeSchlicht, s4BemerkungB, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 7, 0, R"~(7)~", R"~(Sprechen)~", Definition::Haupt,
     s4Nummer, s4Titel, s4StufeSchlicht, s4BemerkungB, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 8, 0, R"~(8)~", R"~(Rechnen)~", Definition::Haupt,
     s4Nummer, s4Titel, s4StufeSchlicht, s4BemerkungB, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 9, 0, R"~(9)~", R"~(Mimik und Gestik)~", Definition::Haupt,
     s4Nummer, s4Titel, s4StufeSchlicht, s4BemerkungB, Bemerkungsumbruch::EigeneZeile},
    {Zeilenart::Hauptzeile, 10, 0, R"~(10)~", R"~(Weitere Merkmale)~", Definition::Vierstufig,
     s4Nummer, s4Titel, s4StufeSchlicht, s4BemerkungB, Bemerkungsumbruch::EigeneZeile, false},
};

} // namespace

// Gives the head, the rows and the row definitions of one section. A writer outputs the head, then
// looks up the definition each row names, so every Definition used in a row list has to be present
// in the table of that section. The result is a reference to shared constant data that lasts until
// the program ends; callers need not copy it.
const Detailtabelle& DetailtabelleAbschnitt(int abschnitt)
{
    // Built once, on the first call, and reused for each later document. The edge lists must match
    // their template: seven values for the four-level row, five for the two-level one, rising from
    // left to right because "\cellx" gives the right edge of a cell. With 491, 3706 and 4430 the
    // number cell is 491 twips wide, the title 3215 and "keine" 724. No shading is passed here, as
    // it depends on the record. The first call must not come from the start-up initialisation of
    // another file, when the lists above may still be empty.
    static const Detailtabelle tabellen[4]{
    {1, kopf1, zeilen1, {
        {Definition::Vierstufig, Einsetzen(vierstufigVorlage, "0", {491, 3706, 4430, 5154, 5878, 6604, 9638})},
        {Definition::Zweistufig, Einsetzen(zweistufigVorlage, "0", {491, 3706, 4434, 6604, 9638})},
    }},
    {2, kopf2, zeilen2, {
        {Definition::Vierstufig, Einsetzen(vierstufigVorlage, "0", {500, 3706, 4430, 5154, 5878, 6604, 9638})},
    }},
    {3, kopf3, zeilen3, {
        {Definition::Vierstufig, Einsetzen(vierstufigVorlage, "-6", {504, 3706, 4430, 5154, 5878, 6604, 9638})},
    }},
    {4, kopf4, zeilen4, {
        {Definition::Vierstufig, Einsetzen(vierstufigVorlage, "-6", {515, 3716, 4451, 5183, 5914, 6646, 9638})},
        {Definition::Zweistufig, Einsetzen(zweistufigVorlage, "-6", {515, 3716, 4451, 6646, 9638})},
        {Definition::ErsteZeile, ersteZeile4},
        {Definition::Gehalten, gehalten4},
        {Definition::GehaltenZweistufig, gehaltenZweistufig4},
        {Definition::Haupt, haupt4},
    }},
    };
    // Sections count from 1 and the array from 0, so section 4 is tabellen[3]. The number is not
    // checked: callers have to pass 1 to 4.
    return tabellen[abschnitt - 1];
}

// A user-defined feature row: the section 4 forms of a plain, numbered row.
const Merkmalzeilenform& MerkmalzeilenformAbschnitt4()
{
    // The same definition and cell forms as the fixed row "Weitere Merkmale", so user-defined
    // features look like a continuation of the table. Number, title, levels and remark are left to
    // the caller, as they differ from feature to feature. The definition is a key, not the RTF
    // itself: its lines are found in the table of section 4, where Vierstufig therefore has to
    // stay even if no fixed row used it any more.
    static const Merkmalzeilenform form{Definition::Vierstufig, s4Nummer, s4Titel, s4StufeSchlicht, s4BemerkungB};
    // Returns the one shared object, so the reference stays valid after the call and may be used
    // for as many feature rows as the list has.
    return form;
}
