/*
 * Feeds script text to ScriptParser::parse and checks the commands it returns and the errors it
 * adds to the caller's vector. No stage is involved, so these tests settle what the text alone
 * decides: the form of each command, how comments and blanks are cut, and how if, else and end are
 * paired. A bad line does not stop the parsing; its error carries the line number, the reason and
 * the text. Jumps in the returned commands are indexes into the same vector, which is what a
 * runner follows when a condition is false.
 */
#include "tools/driver/ScriptParser.h"

#include <gtest/gtest.h>

namespace tob::driver {
namespace {

TEST(ScriptParser, ReportsEveryBadLineWithItsReason) {
  struct Case {
    const char* line;
    const char* error;
  };
  // Two numbers make one point, so "drag 1 2" still lacks its second end and "tap 100" is half a
  // point, not a path. 99999999999 does not fit a 32-bit int and must be reported, not wrapped
  // round to some valid frame. The malformed ifs here have no end after them and still give one
  // error each: they are not reported a second time as unclosed.
  const Case cases[] = {
      {"jump 10", "unknown command 'jump'"},
      {"wait", "wait takes MS"},
      {"wait -5", "whole number of milliseconds, not '-5'"},
      {"wait 1.5", "whole number of milliseconds"},
      {"wait 10 20", "wait takes MS"},
      {"tap 100", "tap needs both X and Y"},
      {"tap 1 2 3", "tap takes X Y or a PATH"},
      {"press", "press takes X Y or a PATH"},
      {"move 10 x", "'10 x' is no point X Y"},
      {"release a..b", "empty segment"},
      {"leave now", "leave takes nothing"},
      {"drag a", "drag takes PATH or X Y, and then PATH or X Y"},
      {"drag 1 2", "drag takes PATH or X Y, and then PATH or X Y"},
      {"drag a 10 y", "no point X Y"},
      {"drag ~ b", "'~' needs an instance name"},
      {"goto root", "goto takes PATH and FRAME or LABEL"},
      {"goto root 0", "frames count from 1"},
      {"goto root 99999999999", "no clip has frame 99999999999"},
      {"set timeCount", "set takes NAME VALUE"},
      {"screenshot shot.jpg", "a .png file, not 'shot.jpg'"},
      {"screenshot a.png b.png", "screenshot takes FILE.png"},
      {"dump", "dump takes FILE"},
      {"expect root.frame", "expect takes NAME VALUE"},
      {"expect root.frame start", "root.frame wants a whole number, not 'start'"},
      {"expect flag.h48 maybe", "flag.h48 wants true or false"},
      {"expect locked null", "locked wants true or false"},
      {"expect foo 1", "unknown expect name 'foo'"},
      {"expect a:colour red", "unknown property 'colour'"},
      {"expect a..b:x 1", "empty segment"},
      {"expect a:x ten", "a:x wants a number"},
      {"expect a:bounds 1,2,3", "X,Y,W,H or null"},
      {"expect a:mouse true", "ENABLED,CHILDREN"},
      {"expect a:params {bad", "a JSON value"},
      {"expect inventory key,,coin", "item names separated by commas"},
      {"turn dial", "turn takes PATH and the FRAME to stop on"},
      {"turn dial x", "turn takes PATH and the FRAME to stop on"},
      {"turn dial 0", "frames count from 1"},
      {"way a b", "way takes FROM, TO (two game screen labels) and the PATH"},
      {"way a b c..d", "empty segment"},
      {"closer", "closer takes the PATH of a control"},
      {"travel", "travel takes a game screen LABEL"},
      {"travel a b", "travel takes a game screen LABEL"},
      {"if flag.h1", "if takes NAME VALUE"},
      {"if foo 1", "unknown expect name 'foo'"},
      {"if flag.h1 true", "if without end"},
      {"else", "else without if"},
      {"end", "end without if"},
      {"end now", "end takes nothing"},
  };
  for (const Case& c : cases) {
    std::vector<ScriptParser::Error> errors;
    // The tested line comes third, after a good line and a blank one, so the number shows that
    // blank lines count. The good lines around it must add no errors of their own.
    ScriptParser::parse(std::string("wait 1\n\n") + c.line + "\nwait 2", errors);
    ASSERT_EQ(errors.size(), 1u) << c.line;
    // An if without end is reported at the if itself, not at the end of the text where it is
    // noticed.
    EXPECT_EQ(errors[0].line, 3) << c.line;
    EXPECT_NE(errors[0].message.find(c.error), std::string::npos) << c.line << ": " << errors[0].message;
    EXPECT_EQ(errors[0].text, c.line);
  }
}

TEST(ScriptParser, SkipsCommentsAndBlankLinesButKeepsClassSegments) {
  std::vector<ScriptParser::Error> errors;
  // In these lines a # followed by a blank starts a comment, while #Imgs.Playgame1, with no blank
  // after the #, is a path.
  auto commands = ScriptParser::parse(
      "# a comment\n"
      "   \n"
      "\t# indented comment\n"
      "wait 10 # ten ms\r\n"
      "tap #Imgs.Playgame1\n"
      "drag ~key 10.5 -3\n"
      "goto root start\n"
      "set name Ann Lee\n"
      "expect score 12 of 40 # text with blanks\n",
      errors);
  ASSERT_TRUE(errors.empty()) << errors[0].message;
  ASSERT_EQ(commands.size(), 6u);
  EXPECT_EQ(commands[0].line, 4);
  EXPECT_EQ(commands[0].ms, 10);
  EXPECT_EQ(commands[1].at.path->text(), "#Imgs.Playgame1");
  EXPECT_EQ(commands[2].at.path->text(), "~key");
  EXPECT_FALSE(commands[2].to.path);
  EXPECT_DOUBLE_EQ(commands[2].to.point.x, 10.5);
  // A point off the stage is fine for the parser; the driver refuses it when the command runs.
  EXPECT_DOUBLE_EQ(commands[2].to.point.y, -3);
  // Frames count from 1, so 0 is free to say that a label was given instead.
  EXPECT_EQ(commands[3].frame, 0);
  EXPECT_EQ(commands[3].label, "start");
  EXPECT_EQ(commands[4].value, "Ann Lee");
  EXPECT_EQ(commands[5].expect->wanted(), "12 of 40");
  // Each command keeps its text as written, without the blanks around it and its comment.
  EXPECT_EQ(commands[0].text, "wait 10");
  EXPECT_EQ(commands[5].text, "expect score 12 of 40");
}

// Editors on some systems start a UTF-8 file with a byte-order mark; only there is it skipped.
TEST(ScriptParser, SkipsAByteOrderMarkBeforeTheFirstLine) {
  std::vector<ScriptParser::Error> errors;
  auto commands = ScriptParser::parse("\xEF\xBB\xBFwait 10\nwait 20\n", errors);
  ASSERT_TRUE(errors.empty()) << errors[0].message;
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].line, 1);
  EXPECT_EQ(commands[0].ms, 10);
  ScriptParser::parse("wait 10\n\xEF\xBB\xBFwait 20\n", errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].line, 2);
}

TEST(ScriptParser, PairsEachIfWithItsElseAndEnd) {
  std::vector<ScriptParser::Error> errors;
  auto c = ScriptParser::parse(
      "if flag.h1 true\n"   // 0
      "  wait 1\n"          // 1
      "  if flag.h7 true\n" // 2
      "    wait 2\n"        // 3
      "  end\n"             // 4
      "else\n"              // 5
      "  wait 3\n"          // 6
      "end\n"               // 7
      "wait 4\n",           // 8
      errors);
  ASSERT_TRUE(errors.empty()) << errors[0].message;
  ASSERT_EQ(c.size(), 9u);
  // If h1 is true and h7 false, the run goes 0, 1, 2, then by jump to the else at 5, and from
  // there to 8. An else is thus reached only from the part above it, and a false if must land
  // behind it, at 6, or the else part would be skipped.
  EXPECT_EQ(c[0].jump, 6u);  // a false condition goes on after the else
  EXPECT_EQ(c[2].jump, 5u);  // ... or after the end
  EXPECT_EQ(c[5].jump, 8u);  // the else leaves the block
  EXPECT_EQ(c[0].expect->name(), "flag.h1");
}

TEST(ScriptParser, ReportsEveryUnpairedBlockLine) {
  std::vector<ScriptParser::Error> errors;
  ScriptParser::parse("if flag.h1 true\nelse\nelse\nend\nend\nif flag.h7 false\n", errors);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0].line, 3);
  EXPECT_EQ(errors[0].message, "a second else for one if");
  EXPECT_EQ(errors[1].line, 5);
  EXPECT_EQ(errors[1].message, "end without if");
  EXPECT_EQ(errors[2].line, 6);
  EXPECT_EQ(errors[2].message, "if without end");
}

}  // namespace
}  // namespace tob::driver
