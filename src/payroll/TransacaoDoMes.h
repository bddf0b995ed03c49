#pragma once

class TConexaoDireta;

// The one place a transaction of the month's saves begins and ends on the
// company file: on its direct connection, in which the company connection's
// statements run meanwhile (one attachment), so the month's rows and what is
// written with them are kept or undone together by one commit. Joins the
// transaction already open (a month, a batch); one of its own is rolled back
// when the scope ends without Confirma.
class TTransacaoDoMes {
 public:
  explicit TTransacaoDoMes(TConexaoDireta& direta);
  ~TTransacaoDoMes();
  TTransacaoDoMes(const TTransacaoDoMes&) = delete;
  TTransacaoDoMes& operator=(const TTransacaoDoMes&) = delete;

  // Whether it began the transaction (and so ends it).
  bool Propria() const { return m_propria; }
  // Commits one of its own; throws EErroDeBanco when the engine refuses
  // (then everything went back).
  void Confirma();
  void Desfaz();

 private:
  TConexaoDireta& m_direta;
  bool m_propria;
  bool m_terminada = false;
};
