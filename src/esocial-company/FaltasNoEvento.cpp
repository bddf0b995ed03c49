#include "esocial-company/FaltasNoEvento.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <optional>

#include "esocial/dfe/DFeException.h"
#include "esocial/dfe/ValidadorDeEsquema.h"
#include "esocial/dfe/XmlSeguro.h"
#include "esocial/framework/ComponenteeSocial.h"
#include "esocial/framework/ElementoXml.h"
#include "esocial/framework/MatrizEventoseSocial.h"
#include "esocial/framework/RegrasDoLeiaute.h"
#include "esocial/framework/eSocialEvento.h"

namespace {

// Where the clerk types each element of the events made from the registers:
// by "group/element" where one name means several things, else by element.
const QHash<QString, QString>& Rotulos() {
  static const QHash<QString, QString> rotulos{
      // The company (S-1000, S-1005)
      {"ideEmpregador/nrInsc", "Nº Inscrição do Empregador (Dados Complementares)"},
      {"ideEmpregador/tpInsc", "Tipo Inscrição do Empregador (Dados Complementares)"},
      {"idePeriodo/iniValid", "Início da Validade (Dados Complementares)"},
      {"nmRazao", "Razão Social (Cadastro da Empresa)"},
      {"classTrib", "Classificação Tributária (Perfil da Empresa)"},
      {"natJurid", "Natureza Jurídica (Perfil da Empresa)"},
      {"indCoop", "Indicativo de Cooperativa (Perfil da Empresa)"},
      {"indConstr", "Indicativo de Construtora (Perfil da Empresa)"},
      {"indDesFolha", "Desoneração da Folha (Perfil da Empresa)"},
      {"indOptRegEletron", "Registro Eletrônico de Empregados (Dados Complementares)"},
      {"contato/nmCtt", "Nome do Responsável (Responsável)"},
      {"contato/cpfCtt", "CPF do Responsável (Responsável)"},
      {"contato/foneFixo", "Telefone do Responsável (Responsável)"},
      {"contato/foneCel", "Celular do Responsável (Responsável)"},
      {"contato/email", "E-mail do Responsável (Responsável)"},
      {"softwareHouse/cnpjSoftHouse", "CNPJ da Software House (Software House)"},
      {"softwareHouse/nmRazao", "Razão Social da Software House (Software House)"},
      {"softwareHouse/nmCont", "Contato da Software House (Software House)"},
      {"softwareHouse/telefone", "Telefone da Software House (Software House)"},
      {"ideEstab/nrInsc", "Inscrição do Estabelecimento (Cadastro da Empresa)"},
      {"ideEstab/iniValid", "Início da Validade (Cadastro da Empresa)"},
      {"ideLotacao/iniValid", "Início da Validade (Lotação Tributária)"},
      {"ideRubrica/iniValid", "Início da Validade (Cadastro de Eventos)"},
      {"ideEstab/tpInsc", "Tipo de Inscrição do Estabelecimento (Cadastro da Empresa)"},
      {"cnaePrep", "CNAE Preponderante (Cadastro da Empresa)"},
      {"aliqRat", "Alíquota RAT (Cadastro da Empresa)"},
      {"fap", "FAP (Cadastro da Empresa)"},
      // Rubrics and tax allocations (S-1010, S-1020)
      {"codRubr", "Código da Rubrica (Cadastro de Eventos)"},
      {"dscRubr", "Descrição (Cadastro de Eventos)"},
      {"natRubr", "Natureza eSocial (Cadastro de Eventos)"},
      {"tpRubr", "Tipo de Rubrica (Cadastro de Eventos)"},
      {"codIncCP", "Incidência Previdenciária (Cadastro de Eventos)"},
      {"codIncIRRF", "Incidência de IRRF (Cadastro de Eventos)"},
      {"codIncFGTS", "Incidência de FGTS (Cadastro de Eventos)"},
      {"tpLotacao", "Tipo de Lotação (Lotação Tributária)"},
      {"fpas", "FPAS (Lotação Tributária)"},
      {"codTercs", "Código de Terceiros (Lotação Tributária)"},
      // The worker (S-2200, S-2300)
      {"cpfTrab", "CPF (Documentos)"},
      {"nmTrab", "Nome (Identificação)"},
      {"sexo", "Sexo (Identificação)"},
      {"racaCor", "Raça/Cor (Identificação)"},
      {"estCiv", "Estado Civil (Identificação)"},
      {"grauInstr", "Grau de Instrução (Identificação)"},
      {"nascimento/dtNascto", "Data de Nascimento (Nascimento)"},
      {"nascimento/paisNascto", "País de Nascimento (Nascimento)"},
      {"nascimento/paisNac", "Nacionalidade (Nascimento)"},
      {"brasil/tpLograd", "Tipo de Logradouro (Endereço)"},
      {"brasil/dscLograd", "Logradouro (Endereço)"},
      {"brasil/nrLograd", "Número (Endereço)"},
      {"brasil/bairro", "Bairro (Endereço)"},
      {"brasil/cep", "CEP (Endereço)"},
      {"brasil/codMunic", "Município (Endereço)"},
      {"brasil/uf", "UF (Endereço)"},
      {"dependente/nmDep", "Nome do Dependente (Filhos)"},
      {"dependente/tpDep", "Tipo de Dependente (Filhos)"},
      {"dependente/dtNascto", "Nascimento do Dependente (Filhos)"},
      {"dependente/cpfDep", "CPF do Dependente (Filhos)"},
      {"vinculo/matricula", "Matrícula (Identificação)"},
      {"ideVinculo/matricula", "Matrícula (Identificação)"},
      {"remunPerApur/matricula", "Matrícula (Identificação)"},
      {"remunPerAnt/matricula", "Matrícula (Identificação)"},
      // Not an element: whether the worker waits for his events at all.
      {"ESOCIALSTATUS", "Status eSocial (Identificação)"},
      {"tpRegTrab", "Regime Trabalhista (Identificação)"},
      {"tpRegPrev", "Regime Previdenciário (Identificação)"},
      {"dtAdm", "Admissão (Celetista)"},
      {"tpAdmissao", "Tipo de Admissão (Celetista)"},
      {"indAdmissao", "Indicativo de Admissão (Celetista)"},
      {"tpRegJor", "Regime de Jornada (Celetista)"},
      {"natAtividade", "Natureza da Atividade (Celetista)"},
      {"dtBase", "Mês da Data-Base (Celetista)"},
      {"cnpjSindCategProf", "Sindicato da Categoria (Celetista)"},
      {"opcFGTS", "Opção FGTS (Celetista)"},
      {"codCateg", "Categoria do Trabalhador (Infor.Contrato)"},
      {"nmCargo", "Cargo (Infor.Contrato)"},
      {"CBOCargo", "CBO do Cargo (Infor.Contrato)"},
      {"vrSalFx", "Salário Fixo (Infor.Contrato)"},
      {"undSalFixo", "Unidade do Salário (Infor.Contrato)"},
      {"tpContr", "Tipo de Contrato (Infor.Contrato)"},
      {"dtTerm", "Término do Contrato (Infor.Contrato)"},
      {"localTrabGeral/nrInsc", "Local: Inscrição (Infor.Contrato)"},
      {"qtdHrsSem", "Horas Semanais (Horários)"},
      {"tpJornada", "Tipo de Jornada (Horários)"},
      {"tmpParc", "Tempo Parcial (Horários)"},
      {"dscJorn", "Descrição da Jornada (Horários)"},
      {"dtInicio", "Início (Celetista)"},
      {"infoDirigenteSindical/categOrig", "Dirigente: Categoria de Origem (Dirigente e Mandato)"},
      {"infoDirigenteSindical/tpRegTrab", "Dirigente: Regime Trabalhista (Dirigente e Mandato)"},
      {"infoDirigenteSindical/tpRegPrev", "Dirigente: Regime Previdenciário (Dirigente e Mandato)"},
      {"infoMandElet/categOrig", "Mandato: Categoria de Origem (Dirigente e Mandato)"},
      {"infoMandElet/cnpjOrig", "Mandato: CNPJ de Origem (Dirigente e Mandato)"},
      {"infoMandElet/matricOrig", "Mandato: Matrícula de Origem (Dirigente e Mandato)"},
      {"infoMandElet/dtExercOrig", "Mandato: Exercício na Origem (Dirigente e Mandato)"},
      {"infoMandElet/tpRegTrab", "Mandato: Regime Trabalhista (Dirigente e Mandato)"},
      {"infoMandElet/tpRegPrev", "Mandato: Regime Previdenciário (Dirigente e Mandato)"},
      // The payroll (S-1200, S-2299)
      {"ideEstabLot/codLotacao", "Lotação Tributária (Infor.Contrato)"},
      {"ideEstabLot/nrInsc", "Inscrição do Estabelecimento (Cadastro da Empresa)"},
      {"itensRemun/vrRubr", "Valor"},
      {"detVerbas/vrRubr", "Valor"},
      {"mtvDeslig", "Motivo do Desligamento (Rescisão)"},
      {"dtDeslig", "Data do Desligamento (Rescisão)"},
  };
  return rotulos;
}

QString SemPosicao(const QString& passo) { return passo.section(QLatin1Char('['), 0, 0); }

QString Rotulo(const QString& caminho) {
  const QStringList passos = caminho.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  if (passos.isEmpty()) return QString();
  const QString elemento = SemPosicao(passos.last());
  if (passos.size() > 1) {
    const auto comGrupo = Rotulos().constFind(SemPosicao(passos.at(passos.size() - 2)) + QLatin1Char('/') + elemento);
    if (comGrupo != Rotulos().constEnd()) return *comGrupo;
  }
  const auto so = Rotulos().constFind(elemento);
  if (so != Rotulos().constEnd()) return *so;
  // A field of no window: the layout's own name and where it lies.
  return elemento + QStringLiteral(" (") + passos.mid(1, passos.size() - 2).join(QLatin1Char('/')) + QLatin1Char(')');
}

// The element a path names in the document, by local names and positions.
const TElementoXml* NoDoCaminho(const TElementoXml& raiz, const QString& caminho) {
  const TElementoXml* atual = &raiz;
  static const QRegularExpression kPasso(QStringLiteral("^([^\\[]+)(?:\\[(\\d+)\\])?$"));
  for (const QString& passo : caminho.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    const QRegularExpressionMatch m = kPasso.match(passo);
    if (!m.hasMatch()) return nullptr;
    int falta = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
    const TElementoXml* proximo = nullptr;
    for (const TElementoXml& filho : atual->Filhos())
      if (filho.Nome() == m.captured(1) && --falta == 0) {
        proximo = &filho;
        break;
      }
    if (!proximo) return nullptr;
    atual = proximo;
  }
  return atual;
}

// A rubric's fault names the rubric.
QString DaRubrica(const TElementoXml& raiz, const QString& caminho) {
  const TElementoXml* grupo = NoDoCaminho(raiz, caminho.section(QLatin1Char('/'), 0, -2));
  const TElementoXml* codigo = grupo ? grupo->Filho(u"codRubr") : nullptr;
  return codigo ? QStringLiteral(" da rubrica ") + codigo->Conteudo().trimmed() : QString();
}

struct TFalta {
  QString caminho;  // of the element at fault
  bool vazio = true;
  QString valor;
};

// The element an error of libxml2 is about, and whether it is missing or
// holds a value the layout refuses. Nothing for the signature: the event is
// checked before it is signed.
std::optional<TFalta> FaltaDaMensagem(const QString& mensagem, const QString& caminho) {
  static const QRegularExpression kEsperado(QStringLiteral("Expected is (?:one of )?\\( *(?:\\{[^}]*\\})?(\\w+)"));
  static const QRegularExpression kValor(QStringLiteral("[Tt]he value '([^']*)'|: '([^']*)' is not a valid value"));
  // What every unsigned event lacks, without the expressions' cost.
  static const QLatin1String kSemAssinatura("Expected is ( {http://www.w3.org/2000/09/xmldsig#}Signature ).");
  if (mensagem.endsWith(kSemAssinatura) &&
      mensagem.indexOf(QLatin1String("Expected is")) == mensagem.size() - kSemAssinatura.size() &&
      (mensagem.contains(QLatin1String("Missing child element")) ||
       mensagem.contains(QLatin1String("This element is not expected"))))
    return std::nullopt;
  TFalta falta;
  const bool faltando = mensagem.contains(QLatin1String("Missing child element"));
  const bool inesperado = mensagem.contains(QLatin1String("This element is not expected"));
  if (faltando || inesperado) {
    const QRegularExpressionMatch esperado = kEsperado.match(mensagem);
    if (!esperado.hasMatch()) {
      falta.caminho = caminho;
      falta.vazio = false;
      falta.valor = QStringLiteral("não previsto no leiaute");
      return falta;
    }
    if (esperado.captured(1) == QLatin1String("Signature")) return std::nullopt;
    const QString pai = faltando ? caminho : caminho.section(QLatin1Char('/'), 0, -2);
    falta.caminho = pai + QLatin1Char('/') + esperado.captured(1);
    return falta;
  }
  falta.caminho = caminho;
  const QRegularExpressionMatch valor = kValor.match(mensagem);
  falta.valor = valor.hasMatch() ? valor.captured(1) + valor.captured(2) : QString();
  // A code of "0" is the one nobody typed, a month or a day of 1899 the date
  // nobody typed.
  falta.vazio = falta.valor.trimmed().isEmpty() || falta.valor == QLatin1String("0") ||
                falta.valor.startsWith(QLatin1String("1899-12"));
  return falta;
}

// The schema file of an event kind under a layout, where the settings keep
// their schemas; empty when it does not ship. The same for every event of a
// batch, so it is sought again only when the settings or the kind change; a
// file found missing is sought again each time. `localizado`: the file as
// the validator locates it, found once with it (empty when it is not one).
QString ArquivoDoEsquema(TComponenteeSocial& componente, TTipoEvento tipo, TVersaoeSocial versao,
                         QString& localizado) {
  struct TAchado {
    QString pastaDada;
    TTipoEvento tipo = TTipoEvento::teNaoIdentificado;
    TVersaoeSocial versao = TVersaoeSocial::veS01_02_00;
    QString arquivo;
    QString localizado;
  };
  thread_local TAchado achado;
  const QString& pastaDada = componente.Configuracoes().Arquivos().PathSchemas;
  if (!achado.arquivo.isEmpty() && achado.tipo == tipo && achado.versao == versao && achado.pastaDada == pastaDada) {
    localizado = achado.localizado;
    return achado.arquivo;
  }
  localizado.clear();
  const QString esquema = SchemaeSocialToStr(TipoEventoToSchemaeSocial(tipo, versao)) + QLatin1Char('-') +
                          VersaoeSocialToStr(versao) + QStringLiteral(".xsd");
  const QString arquivo = QDir(componente.Configuracoes().Arquivos().PastaDosSchemas(versao)).filePath(esquema);
  if (!QFileInfo::exists(arquivo)) return QString();
  localizado = dfe::TValidadorDeEsquema::LocalizaEsquema(arquivo);
  achado = {pastaDada, tipo, versao, arquivo, localizado};
  return arquivo;
}

}  // namespace

QString FaltaDoCampo(const QString& registro, const QString& elemento, const QString& invalido) {
  return registro + QStringLiteral(": ") + Rotulo(QStringLiteral("evento/") + elemento) +
         (invalido.isEmpty() ? QStringLiteral(" vazio") : QStringLiteral(" inválido: ") + invalido);
}

QStringList FaltasNoEvento(TeSocialEvento& evento, const QString& registro) {
  TComponenteeSocial& componente = *evento.ComponenteeSocial();
  const TVersaoeSocial versao = componente.Configuracoes().Geral().VersaoDF;
  const QString id = evento.Id;
  evento.GeraXML();
  const QString xml = evento.XML();
  evento.Id = id;
  evento.SetXML(QString());

  QStringList faltas;
  bool ok = false;
  const TTipoEvento tipo = TipoEventoDoXml(ok, xml, versao);
  QString localizado;
  const QString arquivo = ok ? ArquivoDoEsquema(componente, tipo, versao, localizado) : QString();
  // The document is read once for the schema and the rules: a batch checks
  // one event a worker, and reading it was a good part of each check.
  dfe::DocumentoXml lido;
  QString ilegivel;
  try {
    const dfe::TColetorDeErrosXml coletor;
    lido = dfe::LeXmlSeguro(xml.toUtf8(), true);
  } catch (const dfe::EDFeException& erro) {
    ilegivel = erro.Texto();
  }
  if (!arquivo.isEmpty()) {
    dfe::TResultadoDaValidacao resultado;
    if (lido) {
      resultado = localizado.isEmpty() ? dfe::TValidadorDeEsquema::Valida(lido.get(), arquivo)
                                       : dfe::TValidadorDeEsquema::ValidaNoEsquemaLocalizado(lido.get(), localizado);
    } else {
      resultado.Mensagens << ilegivel;
      resultado.Caminhos << QString();
    }
    // The elements are looked up by path only for a fault's rubric.
    std::optional<TDocumentoXml> documento;
    QSet<QString> vistos;
    for (qsizetype i = 0; i < resultado.Mensagens.size(); ++i) {
      const std::optional<TFalta> falta = FaltaDaMensagem(resultado.Mensagens.at(i), resultado.Caminhos.value(i));
      if (!falta || vistos.contains(falta->caminho)) continue;
      vistos.insert(falta->caminho);
      if (!documento) documento.emplace(xml);
      const QString rubrica = DaRubrica(documento->Raiz(), falta->caminho);
      faltas << registro + QStringLiteral(": ") + Rotulo(falta->caminho) + rubrica +
                    (falta->vazio ? QStringLiteral(" vazio") : QStringLiteral(" inválido: ") + falta->valor);
    }
  }
  for (const TViolacaoDoLeiaute& violacao :
       VerificaRegrasDoLeiaute(lido.get(), versao, TDadosDasRegras{componente.Configuracoes().Geral().ClassTrib}))
    faltas << registro + QStringLiteral(": ") + violacao.Texto();
  return faltas;
}
