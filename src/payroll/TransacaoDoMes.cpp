#include "payroll/TransacaoDoMes.h"

#include "database/ConexaoDireta.h"
#include "foundation/PontoDeFalha.h"
#include "foundation/TerminoPorSinal.h"

TTransacaoDoMes::TTransacaoDoMes(TConexaoDireta& direta) : m_direta(direta), m_propria(!direta.EmTransacao()) {
  if (m_propria) m_direta.IniciaTransacao();
}

TTransacaoDoMes::~TTransacaoDoMes() {
  // Clean-up runs whole, a signal or not.
  TNaoInterrompivel inteiro;
  if (m_propria && !m_terminada) m_direta.Desfaz();
}

void TTransacaoDoMes::Confirma() {
  if (!m_propria || m_terminada) return;
  m_terminada = true;
  // Everything is written and nothing is kept yet: a death here keeps nothing.
  PontoDeFalha();
  m_direta.Confirma();
}

void TTransacaoDoMes::Desfaz() {
  if (!m_propria || m_terminada) return;
  m_terminada = true;
  m_direta.Desfaz();
}
