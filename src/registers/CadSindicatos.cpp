#include "registers/CadSindicatos.h"

#include "foundation/AvisoAoUsuario.h"
#include "foundation/Valores.h"
#include "registers/RotinasPrincipais.h"

TClssCadSindicatos::TClssCadSindicatos(TRegistrosPrincipais* registros)
    : TClssRegistroPrincipal(registros), Endereco(registros) {
  Limpa();
}

void TClssCadSindicatos::Limpa() {
  TClssRegistro::Limpa();
  Codigo.clear();
  Nome = QString(40, QLatin1Char(' '));
  CNPJ = QString(18, QLatin1Char(' '));
  Endereco.Limpa();
  Telefone.clear();
  Email.clear();
  Contato.clear();
  NumMesesMedia = 12;
  MesDataBase = 11;
}

void TClssCadSindicatos::Copia(const TClssCadSindicatos& origem) {
  CopiaRegistro(origem);
  Codigo = origem.Codigo;
  Nome = origem.Nome;
  CNPJ = origem.CNPJ;
  Endereco.Copia(origem.Endereco);
  Telefone = origem.Telefone;
  Email = origem.Email;
  Contato = origem.Contato;
  NumMesesMedia = origem.NumMesesMedia;
  MesDataBase = origem.MesDataBase;
}

void TClssCadSindicatos::LeCampos(const TCursorDeDados&) {
  // The union's read is the main module's, which leaves the key unread.
  ClssCadSindicatosLeRegistro(*this, Registros());
}

void TClssCadSindicatos::GravaCampos(TTabela& tabela) const {
  auto grava = [&tabela](const char* coluna, const QVariant& valor) {
    tabela.DefineValor(QString::fromLatin1(coluna), valor);
  };
  grava("CODIGO", Codigo);
  grava("CPF_CNPJ", CNPJ);
  grava("NOME", Nome);
  grava("ENDERECO", Endereco.Logradouro);
  grava("NUMERO", Endereco.Numero);
  grava("BAIRRO", Endereco.Bairro);
  grava("CEP", Endereco.Cep);
  grava("CIDADE", Endereco.Cidade.Nome);
  grava("ESTADO", Endereco.Cidade.Estado.UF);
  grava("EMAIL", Email);
  grava("MESDATABASE", MesDataBase);
  grava("NUMMESESMEDIA", NumMesesMedia);
}

void TClssCadSindicatos::Salva(const std::function<bool(const QString&)>& confirma) {
  if (EmInsercao() && !Vazio(Codigo) && !Vazio(Nome)) {
    if (GravaRegistro()) AvisoAoUsuario(QStringLiteral("Atenção: ") + Nome + QStringLiteral(" cadastrado!"));
  } else if (EmEdicao()) {
    if (confirma(QStringLiteral("Atenção: cadastro já existe! Atualiza e sobrescreve?"))) {
      EditaRegistro();
      GravaRegistro();
    }
  }
}
