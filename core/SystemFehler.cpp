/*
 * Maps errno values to string-table ids, with related errors sharing one text, and fetches the
 * text in the wanted language.
 */
#include "core/SystemFehler.h"

#include <cerrno>

#include "core/Sprache.h"

namespace karvelo {

std::string SystemFehlerText(int errnum, int32_t Sprache) {
  // 0 stands for no text of its own and leads to the general text below.
  int32_t id = 0;
  switch (errnum) {
    case ENOENT:
      id = 9040;
      break;
    case EACCES:
    case EPERM:
      id = 9041;
      break;
    case EROFS:
      id = 9042;
      break;
    case ENOSPC:
    case EDQUOT:
      id = 9043;
      break;
    case EEXIST:
      id = 9044;
      break;
    case EISDIR:
      id = 9045;
      break;
    case ENOTDIR:
      id = 9046;
      break;
    case ENAMETOOLONG:
      id = 9047;
      break;
    case EMFILE:
    case ENFILE:
      id = 9048;
      break;
    case EIO:
      id = 9049;
      break;
    case EBUSY:
    case ETXTBSY:
      id = 9050;
      break;
    case ELOOP:
      id = 9051;
      break;
    case EFBIG:
      id = 9052;
      break;
    default:
      break;
  }
  if (id != 0) return GetStringFromResource(id, Sprache);
  // The number follows the general text after a blank, so an unlisted error 999 ends in " 999".
  return GetStringFromResource(9059, Sprache) + " " + std::to_string(errnum);
}

}  // namespace karvelo
