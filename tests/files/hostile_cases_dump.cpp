// The hostile files of the readers' tests as JSON, for the page's tests, which open the
// same bytes in a browser and expect the same messages: a list of {"name", "file",
// "bytes" (one number per byte), "message"}, where the message is the whole message with
// the file named by its bare name, as a program that opens a handed-over file names it.
#include <iostream>
#include <nlohmann/json.hpp>

#include "hostile_cases.h"

int main() {
  nlohmann::json cases = nlohmann::json::array();
  for (const tobrin::testing::RefusedCase& c : tobrin::testing::HostileRefusedCases()) {
    const std::string file = tobrin::testing::FileNameFor(c.reader);
    nlohmann::json bytes = nlohmann::json::array();
    for (const char b : c.bytes) bytes.push_back(static_cast<unsigned char>(b));
    cases.push_back(
        {{"name", c.name}, {"file", file}, {"bytes", bytes}, {"message", file + c.message}});
  }
  // Messages hold escapes of any byte, never a raw one: plain ASCII JSON.
  std::cout << cases.dump(-1, ' ', true) << "\n";
  return 0;
}
