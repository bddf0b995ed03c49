#pragma once

// Answers of the government's services, written by us from the published
// answer schemas (RetornoEnvioLoteEventos-v1_1_0, RetornoProcessamentoLote-v1_3_0
// with its events by RetornoEvento-v1_2_1, RetornoConsultaIdentificadoresEventos
// -v1_0_0, RetornoSolicitacaoDownloadEventos-v1_0_0), shaped as the services
// send them: dates with fractions and offsets, occurrences in any order.
#include <QByteArray>

inline QByteArray EnvioAceito() {
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<eSocial xmlns="http://www.esocial.gov.br/schema/lote/eventos/envio/retornoEnvio/v1_1_0">
  <retornoEnvioLoteEventos>
    <ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>
    <ideTransmissor><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc></ideTransmissor>
    <status>
      <cdResposta>201</cdResposta>
      <descResposta>Lote Recebido com Sucesso.</descResposta>
    </status>
    <dadosRecepcaoLote>
      <dhRecepcao>2024-03-05T09:08:07.4721581-03:00</dhRecepcao>
      <versaoAplicativoRecepcao>1.5.0</versaoAplicativoRecepcao>
      <protocoloEnvio>1.2.202403.0000000000000000001</protocoloEnvio>
    </dadosRecepcaoLote>
  </retornoEnvioLoteEventos>
</eSocial>
)";
}

inline QByteArray EnvioRecusado() {
  return R"(<eSocial xmlns="http://www.esocial.gov.br/schema/lote/eventos/envio/retornoEnvio/v1_1_0">
  <retornoEnvioLoteEventos>
    <status>
      <cdResposta>402</cdResposta>
      <descResposta>Lote Incorreto - Erro preenchimento.</descResposta>
      <ocorrencias>
        <ocorrencia><codigo>143</codigo><descricao>Lote com mais de 50 eventos.</descricao><tipo>1</tipo><localizacao>/eSocial/envioLoteEventos/eventos</localizacao></ocorrencia>
        <ocorrencia><codigo>144</codigo><descricao>Grupo &lt;ideEmpregador&gt; divergente.</descricao><tipo>1</tipo></ocorrencia>
        <ocorrencia><codigo>145</codigo><descricao>Linha um
linha dois \ fim</descricao><tipo>2</tipo><localizacao/></ocorrencia>
      </ocorrencias>
    </status>
  </retornoEnvioLoteEventos>
</eSocial>
)";
}

// The event answers inside the batch answer are documents of their own.
inline QByteArray RetornoDoEventoAceito() {
  return R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_1"><retornoEvento Id="ID1123456780000002024030509080700001">
<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>
<recepcao><tpAmb>2</tpAmb><dhRecepcao>2024-03-05T09:08:07.47-03:00</dhRecepcao><versaoAppRecepcao>1.5.0</versaoAppRecepcao><protocoloEnvioLote>1.2.202403.0000000000000000001</protocoloEnvioLote></recepcao>
<processamento><cdResposta>201</cdResposta><descResposta>Sucesso.</descResposta><versaoAppProcessamento>14.3.0</versaoAppProcessamento><dhProcessamento>2024-03-05T09:10:11.123-03:00</dhProcessamento>
<ocorrencias><ocorrencia><tipo>2</tipo><codigo>609</codigo><descricao>Advertência: salário abaixo do piso.</descricao><localizacao>/eSocial/evtAdmissao</localizacao></ocorrencia></ocorrencias></processamento>
<recibo><nrRecibo>1.2.0000000000012345678</nrRecibo><hash>q2Vx+Ra0mQ==</hash>
<contrato>
<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>
<trabalhador><cpfTrab>12345678909</cpfTrab><nisTrab>12027112271</nisTrab><nmTrab>Ana Teste</nmTrab></trabalhador>
<vinculo><matricula>001.00012-3</matricula></vinculo>
<infoCeletista><dtAdm>2024-03-01</dtAdm><tpRegJor>1</tpRegJor><dtBase>5</dtBase><cnpjSindCategProf>11222333000181</cnpjSindCategProf></infoCeletista>
<infoContrato><cargo><codCargo>C1</codCargo><nmCargo>Auxiliar</nmCargo><codCBO>411010</codCBO></cargo><funcao><codFuncao>F1</codFuncao><dscFuncao>Atendimento</dscFuncao><codCBO>422105</codCBO></funcao><codCateg>101</codCateg></infoContrato>
<remuneracao><vrSalFx>1518.00</vrSalFx><undSalFixo>5</undSalFixo></remuneracao>
<duracao><tpContr>2</tpContr><dtTerm>2024-08-27</dtTerm><clauAsseg>N</clauAsseg></duracao>
<localTrabGeral><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc><cnae>4711302</cnae></localTrabGeral>
<horContratual><qtdHrsSem>44.5</qtdHrsSem><tpJornada>2</tpJornada><tmpParc>0</tmpParc>
<horario><dia>1</dia><codHorContrat>H1</codHorContrat><hrEntr>0800</hrEntr><hrSaida>1800</hrSaida><durJornada>480</durJornada><perHorFlexivel>N</perHorFlexivel>
<horarioIntervalo><tpInterv>1</tpInterv><durInterv>60</durInterv><iniInterv>1200</iniInterv><termInterv>1300</termInterv></horarioIntervalo>
<horarioIntervalo><tpInterv>1</tpInterv><durInterv>15</durInterv><iniInterv>1600</iniInterv><termInterv>1615</termInterv></horarioIntervalo>
</horario>
<horario><dia>2</dia><codHorContrat>H2</codHorContrat><hrEntr>0800</hrEntr><hrSaida>1200</hrSaida><durJornada>240</durJornada><perHorFlexivel>N</perHorFlexivel></horario>
</horContratual>
</contrato></recibo></retornoEvento></eSocial>)";
}

inline QByteArray RetornoDoEventoRecusado() {
  return R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_1"><retornoEvento Id="ID1123456780000002024030509080700002">
<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>
<recepcao><tpAmb>2</tpAmb><dhRecepcao>2024-03-05T09:08:07-03:00</dhRecepcao><versaoAppRecepcao>1.5.0</versaoAppRecepcao></recepcao>
<processamento><cdResposta>401</cdResposta><descResposta>Evento com erro.</descResposta><versaoAppProcessamento>14.3.0</versaoAppProcessamento><dhProcessamento>2024-03-05T09:10:12</dhProcessamento>
<ocorrencias>
<ocorrencia><tipo>1</tipo><codigo>1071</codigo><descricao>CPF inválido.</descricao><localizacao>/eSocial/evtAdmissao/trabalhador/cpfTrab</localizacao></ocorrencia>
<ocorrencia><tipo>1</tipo><codigo>1075</codigo><descricao>Data de admissão inválida.</descricao></ocorrencia>
</ocorrencias></processamento></retornoEvento></eSocial>)";
}

// Totalizers as the batch answer carries them (their own tests read them).
inline QByteArray TotalizadorCurto(const char* raiz, const char* id) {
  return QByteArray("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/") + raiz +
         "/v_S_01_02_00\"><" + raiz + " Id=\"" + id +
         "\"><ideEvento><nrRecArqBase>1.2.0000000000012345678</nrRecArqBase><indApuracao>1</indApuracao>"
         "<perApur>2024-03</perApur></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>"
         "</ideEmpregador></" +
         raiz + "></eSocial>";
}

inline QByteArray ProcessamentoComEventos() {
  return QByteArray(R"(<?xml version="1.0" encoding="utf-8"?>
<eSocial xmlns="http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0">
<retornoProcessamentoLoteEventos>
<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>
<ideTransmissor><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc></ideTransmissor>
<status><cdResposta>201</cdResposta><descResposta>Lote processado com sucesso.</descResposta><tempoEstimadoConclusao>0</tempoEstimadoConclusao></status>
<dadosRecepcaoLote><dhRecepcao>2024-03-05T09:08:07.47-03:00</dhRecepcao><versaoAplicativoRecepcao>1.5.0</versaoAplicativoRecepcao><protocoloEnvio>1.2.202403.0000000000000000001</protocoloEnvio></dadosRecepcaoLote>
<dadosProcessamentoLote><versaoAplicativoProcessamentoLote>14.3.0</versaoAplicativoProcessamentoLote></dadosProcessamentoLote>
<retornoEventos>
<evento Id="ID1123456780000002024030509080700001"><retornoEvento>)") +
         RetornoDoEventoAceito() + "</retornoEvento><tot tipo=\"S5001\">" +
         TotalizadorCurto("evtBasesTrab", "ID1123456780000002024030509080700011") + "</tot><tot tipo=\"S5002\">" +
         TotalizadorCurto("evtIrrfBenef", "ID1123456780000002024030509080700012") +
         "</tot></evento>\n<evento Id=\"ID1123456780000002024030509080700002\" evtDupl=\"true\"><retornoEvento>" +
         RetornoDoEventoRecusado() + "</retornoEvento><tot tipo=\"S-5001\">" +
         TotalizadorCurto("evtBasesTrab", "ID1123456780000002024030509080700013") +
         "</tot></evento>\n</retornoEventos>\n</retornoProcessamentoLoteEventos>\n</eSocial>\n";
}

inline QByteArray ProcessamentoSemEventos() {
  return R"(<eSocial xmlns="http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0">
<retornoProcessamentoLoteEventos>
<status><cdResposta>101</cdResposta><descResposta>Lote aguardando processamento.</descResposta><tempoEstimadoConclusao>30</tempoEstimadoConclusao></status>
<dadosRecepcaoLote><dhRecepcao>2024-03-05T09:08:07</dhRecepcao><versaoAplicativoRecepcao>1.5.0</versaoAplicativoRecepcao><protocoloEnvio>1.2.202403.0000000000000000001</protocoloEnvio></dadosRecepcaoLote>
</retornoProcessamentoLoteEventos>
</eSocial>)";
}

inline QByteArray IdentificadoresEncontrados() {
  return R"(<eSocial xmlns="http://www.esocial.gov.br/schema/consulta/identificadores-eventos/retorno/v1_0_0">
<retornoConsultaIdentificadoresEvts>
<status><cdResposta>200</cdResposta><descResposta>Consulta realizada com sucesso.</descResposta></status>
<retornoIdentificadoresEvts>
<qtdeTotEvtsConsulta>3</qtdeTotEvtsConsulta>
<dhUltimoEvtRetornado>2024-03-05T10:11:12.5-03:00</dhUltimoEvtRetornado>
<identificadoresEvts>
<identificadorEvt><id>ID1123456780000002024030100000000001</id><nrRec>1.2.0000000000000000101</nrRec></identificadorEvt>
<identificadorEvt><id>ID1123456780000002024030100000000002</id><nrRec>1.2.0000000000000000102</nrRec></identificadorEvt>
<identificadorEvt><id>ID1123456780000002024030100000000003</id><nrRec>1.2.0000000000000000103</nrRec></identificadorEvt>
</identificadoresEvts>
</retornoIdentificadoresEvts>
</retornoConsultaIdentificadoresEvts>
</eSocial>)";
}

inline QByteArray IdentificadoresNenhum() {
  return R"(<eSocial xmlns="http://www.esocial.gov.br/schema/consulta/identificadores-eventos/retorno/v1_0_0">
<retornoConsultaIdentificadoresEvts>
<status><cdResposta>201</cdResposta><descResposta>Nenhum evento encontrado.</descResposta></status>
</retornoConsultaIdentificadoresEvts>
</eSocial>)";
}

// A downloaded event as it was sent (signed), and the answer of its receipt.
inline QByteArray EventoBaixado() {
  return R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/evtTabRubrica/v_S_01_02_00"><evtTabRubrica Id="ID1123456780000002024030100000000001"><ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Brisca 8.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador></evtTabRubrica><Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo/></Signature></eSocial>)";
}

inline QByteArray DownloadComEventoERecibo() {
  return QByteArray(R"(<eSocial xmlns="http://www.esocial.gov.br/schema/download/solicitacao/retorno/v1_0_0">
<download>
<status><cdResposta>200</cdResposta><descResposta>Solicitação processada com sucesso.</descResposta></status>
<retornoSolicDownloadEvts><arquivos>
<arquivo><status><cdResposta>200</cdResposta><descResposta>Evento encontrado.</descResposta></status>
<evt Id="ID1123456780000002024030100000000001">)") +
         EventoBaixado() +
         R"(</evt>
<rec nrRec="1.2.0000000000000000101"><eSocial xmlns="http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_1"><retornoEvento Id="ID1123456780000002024030100000000009"/></eSocial></rec>
</arquivo>
<arquivo><status><cdResposta>404</cdResposta><descResposta>Evento não encontrado.</descResposta></status></arquivo>
</arquivos></retornoSolicDownloadEvts>
</download>
</eSocial>)";
}
