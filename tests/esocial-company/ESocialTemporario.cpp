#include "ESocialTemporario.h"

#include <QUuid>
#include <stdexcept>

#include "database/Conexao.h"
#include "database/DadosDaTabela.h"
#include "registers/CadEmpresa.h"
#include "registers/RotinasDaEmpresa.h"
#include "esocial-company/uDMeSocial.h"

TESocialTemporario::TESocialTemporario(const QString& codigo) : TEmpresaTemporaria(codigo) {
  RegistraGeracaoESocial();
  CriaDMeSocial();
  if (!DMeSocial().AbreTabelas()) throw std::runtime_error("as tabelas do eSocial não abriram");
}

TESocialTemporario::~TESocialTemporario() { DestroiDMeSocial(); }

TDMeSocial& TESocialTemporario::Modulo() const { return DMeSocial(); }

void TESocialTemporario::ExecutaNoESocial(const QString& sql, const QVariantList& parametros) const {
  TConexao conexao(QStringLiteral("teste-") + QUuid::createUuid().toString());
  conexao.DefineBanco(ArquivoESocial());
  conexao.Conecta();
  conexao.Executa(sql, parametros);
}

void TESocialTemporario::FechaEmpresa() {
  if (!Empresa().BDDaEmpresa.Desconecta()) throw std::runtime_error("a empresa não fechou");
}

bool TESocialTemporario::ReabreEmpresa() {
  FechaEmpresa();
  return AbreEmpresaEscolhida(Empresa());
}

QList<int> TESocialTemporario::Chaves(const TCursorDeDados& tabela) {
  QList<int> chaves;
  const std::shared_ptr<TDadosDaTabela>& dados = tabela.Dados();
  if (!dados) return chaves;
  for (int linha = 0; linha < dados->Quantidade(); ++linha) chaves << dados->Chave(linha).toInt();
  return chaves;
}
