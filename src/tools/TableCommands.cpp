/*
 * Converts a JSON table to encrypted Base64 text. EncryptTable checks the table's shape before it
 * writes, so a rejected input leaves the output untouched.
 */
#include "tools/TableCommands.h"

#include <nlohmann/json.hpp>

#include "data/Cipher.h"
#include "tools/ToolArgs.h"
#include "tools/ToolFiles.h"

namespace tools {
namespace {

int EncryptTable(const std::vector<std::string>& args) {
  std::string error;
  auto parsed = ParseInOutArgs(args, error);
  if (!parsed) return Fail(error);
  auto key = ResolveKey(parsed->keyFile, error);
  if (!key) return Fail(error);
  auto text = ReadFile(parsed->input, error);
  if (!text) return Fail(error);

  // With exceptions switched off, bad JSON yields a discarded value. The ordered type keeps the
  // fields in the order of the input.
  auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (json.is_discarded()) return Fail(parsed->input.string() + ": not valid JSON");
  // end() stands for both a non-object and an absent "param", and is tested before param is
  // dereferenced.
  auto param = json.is_object() ? json.find("param") : json.end();
  if (param == json.end() || !param->is_array())
    return Fail(parsed->input.string() + ": a table is an object with a \"param\" array of rows");

  // dump() without an indent writes no optional whitespace.
  const std::string plain = json.dump();
  const std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
  if (!WriteFileAtomically(parsed->output, Tool::ToBase64(Tool::Dense(bytes, *key)), error))
    return Fail(error);
  return 0;
}

}  // namespace

std::vector<Subcommand> TableCommands() {
  return {{"encrypt-table", "IN.json -o OUT.txt [--key-file FILE]", EncryptTable}};
}

}  // namespace tools
