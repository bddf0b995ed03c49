#include <gtest/gtest.h>

#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/Eventos.h"
#include "esocial/framework/eSocialEvento.h"

// The employer's inscription in ideEmpregador and in the event Id follows
// the event's own tpInsc: a CNPJ by its root, a CPF whole; the installation's
// kind of employer no longer cuts a CPF to 8 digits.
namespace {

struct TCaso {
  TEmpregador tipo;
  const char* empregador;  // the INI's [ideEmpregador] lines
  const char* nrInsc;      // what the event carries
  const char* inicioDoId;  // "ID", the kind and the 14 digits
};

}  // namespace

TEST(InscricaoNoEvento, OTpInscDoEventoDecideONumeroNoEmpregadorENoId) {
  const TCaso casos[] = {
      {TEmpregador::tePessoaJuridica, "tpInsc=1\nnrInsc=12.345.678/0001-95", "12345678", "ID112345678000000"},
      {TEmpregador::tePessoaJuridica, "tpInsc=2\nnrInsc=123.456.789-09", "12345678909", "ID212345678909000"},
      {TEmpregador::tePessoaFisica, "tpInsc=1\nnrInsc=12345678000195", "12345678", "ID112345678000000"},
      {TEmpregador::tePessoaFisica, "tpInsc=2\nnrInsc=12345678909", "12345678909", "ID212345678909000"},
      // Without its kind, an inscription of 11 digits is a CPF.
      {TEmpregador::tePessoaJuridica, "nrInsc=12345678909", "12345678909", "ID212345678909000"},
      {TEmpregador::tePessoaJuridica, "nrInsc=12345678000195", "12345678", "ID112345678000000"},
      // A federal public body is known by its whole CNPJ.
      {TEmpregador::teOrgaoPublicoExecutivoFederal, "tpInsc=1\nnrInsc=12345678000195", "12345678000195",
       "ID112345678000195"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.empregador);
    TComponenteeSocial componente;
    componente.Configuracoes().Geral().VersaoDF = TVersaoeSocial::veS01_02_00;
    componente.Configuracoes().Geral().TipoEmpregador = c.tipo;
    componente.Eventos().AssinaAoCarregar = false;
    ASSERT_TRUE(componente.Eventos().CarregaTextoINI(
        QStringLiteral("[evtTabRubrica]\nModoLancamento=inclusao\n[ideEvento]\nverProc=Brisca 8.0\n[ideEmpregador]\n") +
        QLatin1String(c.empregador) +
        QStringLiteral("\n[ideRubrica]\ncodRubr=1000\nideTabRubr=RUBR\niniValid=2024-03\n[dadosRubrica]\n"
                       "dscRubr=Salario base\nnatRubr=1000\ntpRubr=1\ncodIncCP=11\ncodIncIRRF=11\ncodIncFGTS=11\n")));
    const QList<TEventoNoContainer> eventos = componente.Eventos().Todos();
    ASSERT_EQ(eventos.size(), 1);
    const QString xml = eventos.first().Evento->XML();
    EXPECT_TRUE(xml.contains(QStringLiteral("<nrInsc>%1</nrInsc></ideEmpregador>").arg(QLatin1String(c.nrInsc))))
        << xml.toStdString();
    EXPECT_EQ(eventos.first().Evento->Id.left(17), QLatin1String(c.inicioDoId));
    EXPECT_EQ(eventos.first().Evento->Id.size(), 36);
  }
}
