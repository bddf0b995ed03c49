#pragma once

// The sending program's generation: one generator per event its windows send.
// A table event takes every waiting row of its table, as the main program's
// road; a worker, pay, payment or termination window sends the one row its
// user chose, and only that row becomes an event. The generators fill the
// form's component and note the row each event came from; the form's road
// then builds, signs, validates, saves and registers them (status "3" by that
// row's key), keeping nothing when any of it fails.
//
// Adding a generator: write `void GeraSxxxx(TGeracaoDoEnvio&)` in a file of
// its own and put it in the table of GeradoresDoEnvio.cpp, in its slot.

#include <QList>
#include <QString>
#include <span>

#include "esocial-company/TabelasDoESocial.h"

class TCriarESocial;
class TeSocialEvento;

// What a generator works with during one generation.
class TGeracaoDoEnvio {
 public:
  TGeracaoDoEnvio(TCriarESocial& form, qint32 chave, int& tomados) : m_form(form), m_chave(chave), m_tomados(tomados) {}

  TCriarESocial& Form() const { return m_form; }
  // The key of the row the event's window chose; -1 when none was (the road
  // run without a window, as envia-pendentes does).
  qint32 Chave() const { return m_chave; }
  bool TemLinhaEscolhida() const { return m_chave >= 0; }
  // Events taken so far in this generation; a generator stops at
  // kEventosPorGeracao.
  int& Tomados() const { return m_tomados; }

  // `evento`, just added to the form's component, was read from the row
  // `chave` of `tabela`: its status and Id go back there when it is
  // registered. Counts it as taken.
  void Anota(const TeSocialEvento& evento, TTabelaDoESocial tabela, qint32 chave);
  // Every waiting row ("1" or "2") of a table or worker table, at most
  // kEventosPorGeracao, each in the row's own mode.
  void TomaLinhasEsperando(TTabelaDoESocial tabela);
  // The headers (S1200_1, S2299_1, S1210_1) of these keys, each read with
  // its tree; or every waiting header of the table.
  void TomaCabecalhos(TTabelaDoESocial tabela, const QList<qint32>& chaves);
  void TomaCabecalhosEsperando(TTabelaDoESocial tabela);

 private:
  TCriarESocial& m_form;
  qint32 m_chave;
  int& m_tomados;
};

using TGeradorDoEnvio = void (*)(TGeracaoDoEnvio&);

struct TGeradorDoEvento {
  const char* Evento;  // "S-1200"
  TGeradorDoEnvio Gera;
};

// The generators in the order the road runs them: S-1000, S-1005, S-1010,
// S-1020, S-1030, S-1050, S-1200, S-1210, S-2200, S-2299, S-2300.
std::span<const TGeradorDoEvento> GeradoresDoEnvio();

// Puts a generator written in a layer above in the slot of its event (the
// worker windows': RegistraGeradoresDosTrabalhadores). An event without a
// slot raises.
void DefineGeradorDoEnvio(const char* evento, TGeradorDoEnvio gerador);

// The ticked types' generators, each given the form's chosen row when it is
// of its event. A chosen key that is no number raises, nothing taken.
void GeraEventosDoEnvio(TCriarESocial& form, int& tomados);

// Whether the chosen row `chave` of `tabela` may be generated: false, told,
// when the file has no such row; raises with the event windows' refusal when
// its status is not "1" or "2" (read again from the file).
bool ConfereLinhaEscolhida(TTabelaDoESocial tabela, qint32 chave);
