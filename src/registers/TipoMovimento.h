#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

// Payroll movement types. Each value is the letter the movement tables store,
// so the files keep their letters and the code names the type.
enum class TTipoMovimento : char {
  Normal = 'N',
  Ferias = 'F',
  PgtoFerias = 'G',
  DecimoTerceiro = 'D',
  Rescisao = 'R',
  ProLabore = 'P',
  Afastamento = 'A',
  Prestadores = 'T',
  Adiantamento = 'M',
};

// The nine types in the order of the entry screen's choice ("Normal",
// "Ferias", "Pgto das Férias", "13ºSalário", "Rescisão", "Pro Labore",
// "Afastamento", "Prestadores de Serviço", "Adiantamento").
inline constexpr std::array<TTipoMovimento, 9> kTiposNaEscolha{
    TTipoMovimento::Normal,    TTipoMovimento::Ferias,      TTipoMovimento::PgtoFerias,
    TTipoMovimento::DecimoTerceiro, TTipoMovimento::Rescisao, TTipoMovimento::ProLabore,
    TTipoMovimento::Afastamento, TTipoMovimento::Prestadores, TTipoMovimento::Adiantamento,
};

// The stored text of the type: its one letter.
QString TextoDoTipo(TTipoMovimento tipo);
// The type of a stored text: exactly one of the nine letters, in capitals.
// Anything else (empty, a lower-case or unknown letter, more than one
// character) is no type: a wrong row must not pass for a normal month.
std::optional<TTipoMovimento> TipoDoTexto(QStringView texto);

// The type's place in the entry screen's choice, and the type of a place;
// a place outside the choice is no type.
int IndiceDoTipo(TTipoMovimento tipo);
std::optional<TTipoMovimento> TipoDoIndice(int indice);

// A stored text compared with a type: equal only when the text is the type's
// letter, so an empty or unknown text equals no type.
bool operator==(QStringView texto, TTipoMovimento tipo);
