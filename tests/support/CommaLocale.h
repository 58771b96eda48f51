#ifndef LORVEX_TESTS_COMMALOCALE_H
#define LORVEX_TESTS_COMMALOCALE_H

#include <clocale>
#include <string>

// Switches LC_NUMERIC to the first installed locale that writes a decimal
// comma, for the object's lifetime; the previous setting comes back when it
// goes. Machines without such a locale leave the numeric locale as it was:
// ask active() and skip.
class CommaLocale {
public:
  CommaLocale()
  {
    const char * current = std::setlocale(LC_NUMERIC, nullptr);
    previous = current ? current : "C";
    static const char * const CANDIDATES[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
                                              "nl_NL.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8", "ru_RU.UTF-8"};
    for (const char * name : CANDIDATES) {
      if (!std::setlocale(LC_NUMERIC, name)) continue;
      if (*std::localeconv()->decimal_point == ',') {
        switched = true;
        return;
      }
    }
    std::setlocale(LC_NUMERIC, previous.c_str());
  }
  ~CommaLocale() { std::setlocale(LC_NUMERIC, previous.c_str()); }
  CommaLocale(const CommaLocale &) = delete;
  CommaLocale & operator=(const CommaLocale &) = delete;

  bool active() const { return switched; }

private:
  std::string previous;
  bool switched = false;
};

#endif
