#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

class TTabela;

// What was typed in the row being inserted or edited, kept across its post:
// a row the register refuses comes back in the same state with the same
// values, for the user to correct instead of typing it again.
class TLinhaDigitada {
 public:
  // Taken before the post; nothing when the register is not being typed in.
  explicit TLinhaDigitada(const TTabela& tabela);

  bool Vazia() const { return !m_insercao && !m_edicao; }
  // The row back in insert or edit state with what was typed (a new row
  // takes a new key). False when there was nothing or the edited row is gone.
  bool Retoma(TTabela& tabela) const;

 private:
  bool m_insercao = false;
  bool m_edicao = false;
  QVariant m_chave;
  QHash<QString, QVariant> m_valores;  // by column
};
